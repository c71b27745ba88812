#include "core/gameerror.h"
#include "widgets/sizetexttocontainerutil.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace parolino;

namespace {

constexpr double kNothing = 0.0;
constexpr double kEverything = std::numeric_limits<double>::infinity();

// A flow whose text fits its container at every size up to `limit`.
class FitsUpTo : public FittableFlow
{
public:
    FitsUpTo(double limit, std::optional<double> current) : limit(limit), current(current) {}

    bool setFontSize(double size) override
    {
        if (applications++ == refuseApplication)
            return false;
        applied.append(size);
        current = size;
        return true;
    }
    std::optional<double> commonFontSize() const override { return current; }
    bool composeFits() override
    {
        trials.append(*current);
        if (!noticesStopped)
            ++trialsWithNotices;
        return *current <= limit;
    }
    void updateAllContainers() override
    {
        ++updates;
        stoppedAtUpdate = noticesStopped;
    }
    void stopCompositionNotices(bool stopped) override { noticesStopped = stopped; }

    double limit;
    std::optional<double> current;
    int refuseApplication = -1; // index of the application the engine refuses
    int applications = 0;
    QList<double> applied;
    QList<double> trials;
    int trialsWithNotices = 0;
    int updates = 0;
    bool noticesStopped = false;
    bool stoppedAtUpdate = false;
};

QString describe(const QList<double> &values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v, 'g', 17);
    return parts.join(QStringLiteral(", "));
}

} // namespace

class SizeTextToContainerTest : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void guessesOnlyInsideTheWindow_data();
    void guessesOnlyInsideTheWindow();
    void zeroToleranceRunsAllTrials();
    void refusedSizeStopsTheSearch();
};

void SizeTextToContainerTest::search_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<std::optional<double>>("current");
    QTest::addColumn<bool>("wholeNumbers");
    QTest::addColumn<uint>("smallest");
    QTest::addColumn<uint>("largest");
    QTest::addColumn<double>("tolerance");
    // The trials in order: all of them, or the first ones when the list is shorter than the count.
    QTest::addColumn<QList<double>>("trials");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastTrial"); // -1: not checked
    QTest::addColumn<double>("result");
    QTest::addColumn<bool>("appliedAfterLastTrial");

    const std::optional<double> none;
    const std::optional<double> twelve = 12.0;

    QTest::newRow("from 12, fits up to 30")
        << 30.0 << twelve << false << 1u << 720u << 0.3
        << QList<double>{11.7, 12.3, 366.15, 189.225, 100.7625, 56.53125, 34.415625, 23.3578125, 28.88671875,
                         31.651171875, 30.2689453125, 29.57783203125, 29.923388671875003, 30.096166992187502}
        << 14 << 30.096166992187502 << 29.923388671875003 << true;
    QTest::newRow("mixed sizes, fits up to 30")
        << 30.0 << none << false << 1u << 720u << 0.3
        << QList<double>{360.5, 180.75, 90.875, 45.9375, 23.46875, 34.703125, 29.0859375, 31.89453125, 30.490234375,
                         29.7880859375, 30.13916015625, 29.963623046875}
        << 12 << 29.963623046875 << 29.963623046875 << false;
    QTest::newRow("from 12, fits up to 12.1 (12.0 to 12.3 does not stop)")
        << 12.1 << twelve << false << 1u << 720u << 0.3 << QList<double>{11.7, 12.3, 12.0, 12.15} << 4 << 12.15
        << 12.0 << true;
    QTest::newRow("from 12, nothing fits")
        << kNothing << twelve << false << 1u << 720u << 0.3
        << QList<double>{11.7, 6.35, 3.675, 2.3375, 1.66875, 1.334375, 1.1671875} << 7 << 1.1671875 << 1.0 << true;
    QTest::newRow("mixed sizes, nothing fits")
        << kNothing << none << false << 1u << 720u << 0.3 << QList<double>{360.5, 180.75} << 12 << 1.175537109375
        << 1.0 << true;
    QTest::newRow("from 12, everything fits")
        << kEverything << twelve << false << 1u << 720u << 0.3 << QList<double>{11.7, 12.3, 366.15} << 14
        << 719.8272216796875 << 719.8272216796875 << false;
    QTest::newRow("mixed sizes, everything fits")
        << kEverything << none << false << 1u << 720u << 0.3 << QList<double>{360.5, 540.25} << 12
        << 719.824462890625 << 719.824462890625 << false;
    QTest::newRow("whole numbers from 12, fits up to 30.5")
        << 30.5 << twelve << true << 1u << 720u << 0.3
        << QList<double>{12, 13, 366.5, 189.75, 101.375, 57.1875, 35.09375, 24.046875, 29.5703125, 32.33203125,
                         30.951171875, 30.2607421875}
        << 12 << 30.2607421875 << 30.0 << true;
    QTest::newRow("whole numbers from 12, fits up to exactly 30: all trials, 29")
        << 30.0 << twelve << true << 1u << 720u << 0.3 << QList<double>{12, 13, 366.5} << 20 << -1.0 << 29.0
        << true;
    QTest::newRow("window exactly as wide as the tolerance stops")
        << 1.6 << none << false << 1u << 2u << 0.25 << QList<double>{1.5, 1.75} << 2 << 1.75 << 1.5 << true;
}

void SizeTextToContainerTest::search()
{
    QFETCH(double, limit);
    QFETCH(std::optional<double>, current);
    QFETCH(bool, wholeNumbers);
    QFETCH(uint, smallest);
    QFETCH(uint, largest);
    QFETCH(double, tolerance);
    QFETCH(QList<double>, trials);
    QFETCH(int, count);
    QFETCH(double, lastTrial);
    QFETCH(double, result);
    QFETCH(bool, appliedAfterLastTrial);

    FitsUpTo flow(limit, current);
    const double size =
        SizeTextToContainerUtil::sizeTextToContainer(flow, wholeNumbers, smallest, largest, tolerance);

    QCOMPARE(flow.trials.size(), count);
    QVERIFY2(flow.trials.mid(0, trials.size()) == trials, qPrintable(describe(flow.trials)));
    if (lastTrial >= 0)
        QCOMPARE(flow.trials.last(), lastTrial);
    QCOMPARE(size, result);

    // Each trial applies its size; the result is applied once more only when it differs from the last trial.
    QList<double> expectedApplied = flow.trials;
    if (appliedAfterLastTrial)
        expectedApplied.append(size);
    QCOMPARE(flow.applied, expectedApplied);
    QCOMPARE(*flow.current, size);

    // Drawn once, at the end; no composition-complete notice escapes the search.
    QCOMPARE(flow.updates, 1);
    QVERIFY(flow.stoppedAtUpdate);
    QCOMPARE(flow.trialsWithNotices, 0);
    QVERIFY(!flow.noticesStopped);
}

void SizeTextToContainerTest::guessesOnlyInsideTheWindow_data()
{
    QTest::addColumn<std::optional<double>>("current");
    QTest::addColumn<bool>("wholeNumbers");
    QTest::addColumn<uint>("largest");
    QTest::addColumn<QList<double>>("firstTrials");

    QTest::newRow("guess 1 equals low") << std::optional<double>(1.0) << true << 720u << QList<double>{360.5, 2};
    QTest::newRow("guess 2 equals high") << std::optional<double>(12.0) << true << 13u << QList<double>{12, 12.5};
    QTest::newRow("both guesses below low")
        << std::optional<double>(0.5) << false << 720u << QList<double>{360.5, 180.75};
    QTest::newRow("guess 2 beyond high after guess 1 failed")
        << std::optional<double>(40.0) << false << 720u << QList<double>{39.7, 20.35};
}

void SizeTextToContainerTest::guessesOnlyInsideTheWindow()
{
    QFETCH(std::optional<double>, current);
    QFETCH(bool, wholeNumbers);
    QFETCH(uint, largest);
    QFETCH(QList<double>, firstTrials);

    FitsUpTo flow(30.0, current);
    SizeTextToContainerUtil::sizeTextToContainer(flow, wholeNumbers, 1, largest, 0.3);
    QVERIFY2(flow.trials.mid(0, 2) == firstTrials, qPrintable(describe(flow.trials)));
}

void SizeTextToContainerTest::zeroToleranceRunsAllTrials()
{
    // Whole-number guesses, but the real-valued stop rule never holds at tolerance 0.
    FitsUpTo flow(30.0, 12.0);
    const double size = SizeTextToContainerUtil::sizeTextToContainer(flow, false, 1, 720, 0.0);
    QCOMPARE(flow.trials.size(), SizeTextToContainerUtil::MAX_TRIALS);
    QCOMPARE(flow.trials.mid(0, 3), (QList<double>{12, 13, 366.5}));
    QVERIFY(size <= 30.0 && size > 29.99);
}

void SizeTextToContainerTest::refusedSizeStopsTheSearch()
{
    // The third application (trial 366.15) is refused.
    FitsUpTo flow(30.0, 12.0);
    flow.refuseApplication = 2;
    try {
        SizeTextToContainerUtil::sizeTextToContainer(flow);
        QFAIL("no error");
    } catch (const GameError &e) {
        QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Error sizing text in text flow."));
    }
    // The flow keeps the last size applied; nothing is drawn and the notices stay stopped.
    QCOMPARE(flow.trials, (QList<double>{11.7, 12.3}));
    QCOMPARE(*flow.current, 12.3);
    QCOMPARE(flow.updates, 0);
    QVERIFY(flow.noticesStopped);
}

QTEST_APPLESS_MAIN(SizeTextToContainerTest)
#include "tst_sizetexttocontainer.moc"
