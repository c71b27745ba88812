#include "support/fakes.h"
#include "core/gameerror.h"
#include "app/parolino.h"
#include "app/parolinoview.h"
#include "platform/qtplatform.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace parolino;
using namespace parolino::test;

// Gives the application a stack that records the names of the screens pushed.
static RecordingStack *recordScreens(Parolino &app)
{
    auto stack = std::make_unique<RecordingStack>();
    RecordingStack *names = stack.get();
    app.setScreenStack(std::move(stack));
    return names;
}

class ParolinoTest : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void fileNumbers_data();
    void fileNumbers();
    void scalingFromTheDesignSize_data();
    void scalingFromTheDesignSize();
    void scalingToleratesAnAbsentElement();
    void scalingWithAVerticalScale();
    void fontSizeScaling();
    void returnToMainMenuOnlyPushes();
    void getTXTGlossIsTheCurrentMap();
    void keyListenersByPriorityAndWeakly();
    void keyListenerChangesDuringAKey();
    void backKeyPopsUnlessStopped();
    void guardReportsAndSurvives();
    void focusLossReachesTheGame();
    void screenKeysFollowItsActivation_data();
    void screenKeysFollowItsActivation();
    void keyEventsReachScreensWithPressReleaseAndRepeat();
    void screenHandlerFailuresStayInTheScreen_data();
    void screenHandlerFailuresStayInTheScreen();
};

void ParolinoTest::initialState()
{
    TestPlatform p;
    Parolino app(p.platform());
    QCOMPARE(app.selectedStory, Parolino::DQ);
    QCOMPARE(app.selectedLanguage, Parolino::GERMAN);
    QCOMPARE(app.toLoadAfterPlayerSelection, Parolino::SCRAMBLED);
    QVERIFY(!app.hasAudio);
    QVERIFY(!app.hasImages);
    QVERIFY(!app.addZeroesToAudio);
    QVERIFY(app.usesLatinAlphabet);
    QVERIFY(!app.movieData);
    QVERIFY(app.audioURLBase.isNull());
    QVERIFY(app.imageURLBase.isNull());
    QVERIFY(!app.crossFade);
    QCOMPARE(app.firstView, QStringLiteral("ParolinoHomeView"));
    QCOMPARE(app.splashScaleMode, QStringLiteral("stretch"));
    QCOMPARE(Parolino::instance(), &app);
    app.onCreationComplete();
    QVERIFY(app.crossFade);
    QCOMPARE(app.crossFade->duration(), 200);
}

void ParolinoTest::fileNumbers_data()
{
    QTest::addColumn<bool>("zeroes");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("number");
    QTest::newRow("plain 0") << false << 0 << "1";
    QTest::newRow("plain 9") << false << 9 << "10";
    QTest::newRow("plain 99") << false << 99 << "100";
    QTest::newRow("padded 0") << true << 0 << "001";
    QTest::newRow("padded 8") << true << 8 << "009";
    QTest::newRow("padded 9") << true << 9 << "010";
    QTest::newRow("padded 98") << true << 98 << "099";
    QTest::newRow("padded 99") << true << 99 << "100";
    QTest::newRow("padded 428") << true << 428 << "429";
    QTest::newRow("padded 999") << true << 999 << "1000";
}

void ParolinoTest::fileNumbers()
{
    QFETCH(bool, zeroes);
    QFETCH(int, index);
    QFETCH(QString, number);
    TestPlatform p;
    Parolino app(p.platform());
    app.addZeroesToAudio = zeroes;
    QCOMPARE(app.lineNumToStringAndAddZeroesIfNeeded(index), number);
}

void ParolinoTest::scalingFromTheDesignSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRectF>("expected");
    // Element at x 30, y 40, 100 x 60 in the design.
    QTest::newRow("design size") << QSize(960, 640) << QRectF(30, 40, 100, 60);
    QTest::newRow("twice") << QSize(1920, 1280) << QRectF(60, 80, 200, 120);
    QTest::newRow("1280x800") << QSize(1280, 800) << QRectF(40, 50, 400.0 / 3.0, 75);
}

void ParolinoTest::scalingFromTheDesignSize()
{
    QFETCH(QSize, screen);
    QFETCH(QRectF, expected);
    TestPlatform p;
    p.screen.value = screen;
    Parolino app(p.platform());
    QQuickItem item;
    item.setX(30);
    item.setY(40);
    item.setWidth(100);
    item.setHeight(60);
    app.adjustComponentSizes(&item);
    QCOMPARE(QRectF(item.x(), item.y(), item.width(), item.height()), expected);
}

void ParolinoTest::scalingToleratesAnAbsentElement()
{
    TestPlatform p;
    Parolino app(p.platform());
    app.adjustComponentSizes(nullptr);
    app.adjustComponentSizesWithScaleForHeight(nullptr);
}

// Width and x follow the screen's width, y its height; the height stays and
// the element is drawn 1.9 times as tall, each time it is scaled.
void ParolinoTest::scalingWithAVerticalScale()
{
    TestPlatform p;
    p.screen.value = QSize(1280, 800);
    Parolino app(p.platform());
    QQuickItem item;
    item.setX(30);
    item.setY(40);
    item.setWidth(90);
    item.setHeight(60);
    app.adjustComponentSizesWithScaleForHeight(&item);
    QCOMPARE(QRectF(item.x(), item.y(), item.width(), item.height()), QRectF(40, 50, 120, 60));
    // Transforms are single precision.
    const auto drawnAt = [&item](double y) { return item.mapToScene(QPointF(0, y)).y() - item.y(); };
    QVERIFY(qAbs(drawnAt(10) - 19) < 1e-4);
    // Scaling again scales the place and width again, never the scale.
    app.adjustComponentSizesWithScaleForHeight(&item);
    QVERIFY(qAbs(drawnAt(10) - 19) < 1e-4);
}

void ParolinoTest::fontSizeScaling()
{
    TestPlatform p;
    p.screen.value = QSize(1280, 800);
    Parolino app(p.platform());
    QCOMPARE(app.adjustFontSize(15), (800.0 + 1280.0) / 1500.0 * 15);
}

void ParolinoTest::returnToMainMenuOnlyPushes()
{
    TestPlatform p;
    Parolino app(p.platform());
    RecordingStack *names = recordScreens(app);
    app.pushView(QStringLiteral("ParolinoHomeView"));
    app.pushView(QStringLiteral("ReferenceView"));
    app.returnToMainMenu();
    app.returnToMainMenu();
    QCOMPARE(names->names, (QStringList{"ParolinoHomeView", "ReferenceView", "ParolinoHomeView", "ParolinoHomeView"}));
}

void ParolinoTest::getTXTGlossIsTheCurrentMap()
{
    TestPlatform p;
    Parolino app(p.platform());
    PLUtils::txtGloss.reset();
    QVERIFY(!app.getTXTGloss());
    auto map = std::make_shared<const GlossMap>(GlossMap{{"chat", "cat"}});
    PLUtils::txtGloss = map;
    QCOMPARE(app.getTXTGloss().get(), map.get());
}

void ParolinoTest::keyListenersByPriorityAndWeakly()
{
    TestPlatform p;
    Parolino app(p.platform());
    QStringList calls;
    auto owner = std::make_unique<QObject>();
    app.addKeyListener(owner.get(), 0, [&](const KeyInput &) { calls << "low"; return false; });
    app.addKeyListener(nullptr, 5, [&](const KeyInput &) { calls << "high"; return false; });
    app.keyDown(Qt::Key_Q);
    QCOMPARE(calls, (QStringList{"high", "low"}));
    calls.clear();
    owner.reset(); // the weakly held listener goes with its owner
    app.keyDown(Qt::Key_Q);
    QCOMPARE(calls, (QStringList{"high"}));
}

// A key reaches the listeners that are registered at each step: a failing
// listener neither stops the key nor lets its error out of the event, and a
// listener that an earlier one removed is no longer called.
void ParolinoTest::keyListenerChangesDuringAKey()
{
    TestPlatform p;
    Parolino app(p.platform());
    RecordingStack *names = recordScreens(app);
    app.pushView(QStringLiteral("ParolinoHomeView"));
    app.pushView(QStringLiteral("ReferenceView"));

    QStringList calls;
    quint64 removed = 0;
    app.addKeyListener(nullptr, 9, [&](const KeyInput &) -> bool {
        calls << "failing";
        throw GameError("no such line");
    });
    app.addKeyListener(nullptr, 8, [&](const KeyInput &) {
        calls << "remover";
        app.removeKeyListener(removed);
        return false;
    });
    removed = app.addKeyListener(nullptr, 7, [&](const KeyInput &) { calls << "removed"; return true; });
    app.addKeyListener(nullptr, 6, [&](const KeyInput &) { calls << "last"; return false; });

    QTest::ignoreMessage(QtWarningMsg, "no such line");
    bool stopped = true;
    QVERIFY(guard([&] { stopped = app.keyDown(Qt::Key_Back); }));
    QCOMPARE(calls, (QStringList{"failing", "remover", "last"}));
    // Nobody stopped it: Back did what the platform's Back does.
    QVERIFY(stopped);
    QCOMPARE(names->names, QStringList{"ParolinoHomeView"});
}

void ParolinoTest::backKeyPopsUnlessStopped()
{
    TestPlatform p;
    Parolino app(p.platform());
    RecordingStack *names = recordScreens(app);
    app.pushView(QStringLiteral("ParolinoHomeView"));
    app.pushView(QStringLiteral("SelectPlayersView"));
    QVERIFY(app.keyDown(Qt::Key_Back));
    QCOMPARE(names->names, QStringList{"ParolinoHomeView"});
    app.pushView(QStringLiteral("ReferenceView"));
    const quint64 id = app.addKeyListener(nullptr, 0, [](const KeyInput &key) { return key.key == Qt::Key_Back; });
    QVERIFY(app.keyDown(Qt::Key_Back));
    QCOMPARE(names->names.size(), 2);
    app.removeKeyListener(id);
    QVERIFY(app.keyDown(Qt::Key_Escape));
    QCOMPARE(names->names.size(), 1);
    QVERIFY(!app.keyDown(Qt::Key_Back)); // the bottom screen stays
}

void ParolinoTest::guardReportsAndSurvives()
{
    bool after = false;
    QTest::ignoreMessage(QtWarningMsg, "unrecognized selection");
    const bool ok = guard([&] {
        throw GameError("unrecognized selection");
        after = true;
    });
    QVERIFY(!ok);
    QVERIFY(!after);
}

namespace {
// A screen whose creation, activation or deactivation meets an impossible state.
class FailingView : public ParolinoView
{
public:
    QString failIn;
    QStringList ran;
    using ParolinoView::classBegin;
    using ParolinoView::componentComplete;
    void onCreationComplete() override
    {
        ParolinoView::onCreationComplete();
        run("creation");
    }
    void onViewActivate() override { run("activation"); }
    void onViewDeactivate() override { run("deactivation"); }

private:
    void run(const char *step)
    {
        ran << QLatin1String(step);
        if (failIn == QLatin1String(step))
            throw GameError("unrecognized screen state");
    }
};
} // namespace

void ParolinoTest::screenHandlerFailuresStayInTheScreen_data()
{
    QTest::addColumn<QString>("failIn");
    QTest::newRow("creation") << "creation";
    QTest::newRow("activation") << "activation";
    QTest::newRow("deactivation") << "deactivation";
}

// The screen's handlers run from QML (creation, the stack's status binding):
// a failure is reported there and the screen goes on.
void ParolinoTest::screenHandlerFailuresStayInTheScreen()
{
    QFETCH(QString, failIn);
    TestPlatform p;
    Parolino app(p.platform());
    FailingView view;
    view.failIn = failIn;
    QTest::ignoreMessage(QtWarningMsg, "unrecognized screen state");
    QVERIFY(guard([&] {
        view.classBegin();
        view.componentComplete();
        view.setActive(true);
        view.setActive(false);
    }));
    QCOMPARE(view.ran, (QStringList{"creation", "activation", "deactivation"}));
    QCOMPARE(view.context, &app);
    QVERIFY(!view.isActive());
}

// The machine's display services tell the game when the application goes
// inactive, and not when it comes back.
void ParolinoTest::focusLossReachesTheGame()
{
    TestPlatform p;
    QtDisplayServices display;
    Platform platform = p.platform();
    platform.display = &display;
    Parolino app(platform);
    QSignalSpy lost(&app, &Parolino::focusLost);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    QCOMPARE(lost.count(), 2);
}

// A screen that takes keys and records them.
class KeyView : public ParolinoView
{
public:
    explicit KeyView(bool takes) { takesKeys = takes; }
    bool onKeyInput(const KeyInput &key) override
    {
        keys.append(key);
        return true;
    }
    QList<KeyInput> keys;
};

void ParolinoTest::screenKeysFollowItsActivation_data()
{
    QTest::addColumn<bool>("takesKeys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("heard");
    QTest::newRow("active") << true << "nothing" << true;
    QTest::newRow("deactivated") << true << "deactivate" << false;
    QTest::newRow("reactivated") << true << "reactivate" << true;
    QTest::newRow("destroyed") << true << "destroy" << false;
    QTest::newRow("takes no keys") << false << "nothing" << false;
}

// A screen hears the keys only while it is the active one, and nothing of a
// screen is called once it is gone.
void ParolinoTest::screenKeysFollowItsActivation()
{
    QFETCH(bool, takesKeys);
    QFETCH(QString, after);
    QFETCH(bool, heard);
    TestPlatform p;
    Parolino app(p.platform());
    auto view = std::make_unique<KeyView>(takesKeys);
    view->setActive(true);
    if (after == "deactivate") {
        view->setActive(false);
    } else if (after == "reactivate") {
        view->setActive(false);
        view->setActive(true);
    } else if (after == "destroy") {
        view.reset();
    }
    const bool stopped = app.keyDown(Qt::Key_Q);
    QCOMPARE(stopped, heard);
    if (view)
        QCOMPARE(view->keys.size(), heard ? 1 : 0);
}

// Keys from the display: presses and releases of several keys, auto-repeat
// marked, all reach the active screen.
void ParolinoTest::keyEventsReachScreensWithPressReleaseAndRepeat()
{
    TestPlatform p;
    Parolino app(p.platform());
    KeyView view(true);
    view.setActive(true);
    QObject display;
    display.installEventFilter(&app);
    const QList<std::tuple<QEvent::Type, int, bool>> events{{QEvent::KeyPress, Qt::Key_Q, false},
                                                            {QEvent::KeyPress, Qt::Key_O, false},
                                                            {QEvent::KeyPress, Qt::Key_Q, true},
                                                            {QEvent::KeyRelease, Qt::Key_Q, false},
                                                            {QEvent::KeyRelease, Qt::Key_O, false}};
    for (const auto &[type, key, repeat] : events) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(&display, &event);
    }
    QCOMPARE(view.keys.size(), 5);
    const QList<std::tuple<int, bool, bool>> expected{{Qt::Key_Q, true, false},
                                                      {Qt::Key_O, true, false},
                                                      {Qt::Key_Q, true, true},
                                                      {Qt::Key_Q, false, false},
                                                      {Qt::Key_O, false, false}};
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(std::make_tuple(view.keys[i].key, view.keys[i].pressed, view.keys[i].autoRepeat), expected[i]);
}

QTEST_MAIN(ParolinoTest)
#include "tst_parolino.moc"
