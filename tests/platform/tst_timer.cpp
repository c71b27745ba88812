#include "platform/timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace parolino;

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    void oneShotFiresOnceAfterItsDelay();
    void startOnRunningTimerChangesNothing();
    void restartWaitsTheWholeDelayAndKeepsCount_data();
    void restartWaitsTheWholeDelayAndKeepsCount();
    void resetStopsAndZeroesCount();
    void countedAndEndlessTimers_data();
    void countedAndEndlessTimers();
    void manualClockFiresInTimeOrderIncludingTimersStartedByHandlers();
    void handlerStoppingItsOwnTimerPreventsCompletion();
    void destroyedTimerNeverFires();
    void qtSchedulerRunsOnTheEventLoop();
    void qtSchedulerHandlerActsOnATimerDueAtTheSameMoment_data();
    void qtSchedulerHandlerActsOnATimerDueAtTheSameMoment();
};

void TimerTest::oneShotFiresOnceAfterItsDelay()
{
    ManualClock clock;
    Timer t(clock, 4000, 1);
    QSignalSpy fired(&t, &Timer::timer);
    QSignalSpy done(&t, &Timer::timerComplete);
    t.start();
    QVERIFY(t.running());
    clock.advance(3999);
    QCOMPARE(fired.count(), 0);
    clock.advance(1);
    QCOMPARE(fired.count(), 1);
    QCOMPARE(done.count(), 1);
    QVERIFY(!t.running());
    QCOMPARE(t.currentCount(), 1);
    clock.advance(100000);
    QCOMPARE(fired.count(), 1);
}

void TimerTest::startOnRunningTimerChangesNothing()
{
    ManualClock clock;
    Timer t(clock, 1000, 1);
    QSignalSpy done(&t, &Timer::timerComplete);
    t.start();
    clock.advance(600);
    t.start(); // must not push the deadline back
    clock.advance(400);
    QCOMPARE(done.count(), 1);
}

void TimerTest::restartWaitsTheWholeDelayAndKeepsCount_data()
{
    QTest::addColumn<bool>("completeFirst");
    QTest::newRow("after completion") << true;
    QTest::newRow("after stop") << false;
}

void TimerTest::restartWaitsTheWholeDelayAndKeepsCount()
{
    QFETCH(bool, completeFirst);
    ManualClock clock;
    Timer t(clock, 4000, 1);
    QSignalSpy done(&t, &Timer::timerComplete);
    t.start();
    clock.advance(completeFirst ? 4000 : 2500);
    if (!completeFirst)
        t.stop();
    const int countBefore = t.currentCount();
    clock.advance(10000);
    t.start();
    clock.advance(3999);
    QCOMPARE(done.count(), completeFirst ? 1 : 0);
    QCOMPARE(t.currentCount(), countBefore);
    clock.advance(1);
    QCOMPARE(done.count(), completeFirst ? 2 : 1);
    QCOMPARE(t.currentCount(), countBefore + 1);
}

void TimerTest::resetStopsAndZeroesCount()
{
    ManualClock clock;
    Timer t(clock, 100, 0);
    t.start();
    clock.advance(350);
    QCOMPARE(t.currentCount(), 3);
    t.reset();
    QVERIFY(!t.running());
    QCOMPARE(t.currentCount(), 0);
    clock.advance(1000);
    QCOMPARE(t.currentCount(), 0);
}

void TimerTest::countedAndEndlessTimers_data()
{
    QTest::addColumn<int>("repeatCount");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<int>("fires");
    QTest::addColumn<bool>("completed");
    QTest::newRow("counted, mid-way") << 3 << 250 << 2 << false;
    QTest::newRow("counted, done") << 3 << 1000 << 3 << true;
    QTest::newRow("endless") << 0 << 1000 << 10 << false;
}

void TimerTest::countedAndEndlessTimers()
{
    QFETCH(int, repeatCount);
    QFETCH(int, elapsed);
    QFETCH(int, fires);
    QFETCH(bool, completed);
    ManualClock clock;
    Timer t(clock, 100, repeatCount);
    QSignalSpy fired(&t, &Timer::timer);
    QSignalSpy done(&t, &Timer::timerComplete);
    t.start();
    clock.advance(elapsed);
    QCOMPARE(fired.count(), fires);
    QCOMPARE(done.count(), completed ? 1 : 0);
    QCOMPARE(t.running(), !completed);
}

void TimerTest::manualClockFiresInTimeOrderIncludingTimersStartedByHandlers()
{
    ManualClock clock;
    Timer a(clock, 300, 1), b(clock, 100, 1), c(clock, 50, 1);
    QStringList order;
    connect(&a, &Timer::timerComplete, [&] { order << QStringLiteral("a@%1").arg(clock.now()); });
    connect(&b, &Timer::timerComplete, [&] {
        order << QStringLiteral("b@%1").arg(clock.now());
        c.start(); // due at 150, before a
    });
    connect(&c, &Timer::timerComplete, [&] { order << QStringLiteral("c@%1").arg(clock.now()); });
    a.start();
    b.start();
    clock.advance(1000);
    QCOMPARE(order, (QStringList{"b@100", "c@150", "a@300"}));
    QCOMPARE(clock.now(), 1000);
}

void TimerTest::handlerStoppingItsOwnTimerPreventsCompletion()
{
    ManualClock clock;
    Timer t(clock, 100, 2);
    QSignalSpy done(&t, &Timer::timerComplete);
    connect(&t, &Timer::timer, [&] { t.stop(); });
    t.start();
    clock.advance(1000);
    QCOMPARE(t.currentCount(), 1);
    QCOMPARE(done.count(), 0);
}

void TimerTest::destroyedTimerNeverFires()
{
    ManualClock clock;
    bool fired = false;
    {
        Timer t(clock, 100, 1);
        connect(&t, &Timer::timer, [&] { fired = true; });
        t.start();
    }
    clock.advance(1000);
    QVERIFY(!fired);
    QCOMPARE(clock.pendingCount(), 0);
}

void TimerTest::qtSchedulerRunsOnTheEventLoop()
{
    QtScheduler scheduler;
    Timer t(scheduler, 20, 2);
    QSignalSpy done(&t, &Timer::timerComplete);
    t.start();
    QVERIFY(done.wait(2000));
    QCOMPARE(t.currentCount(), 2);
}

// Two timers due together on the real event loop: what the first one's
// handler does to the second must hold, though the second's timeout may
// already be on its way.
void TimerTest::qtSchedulerHandlerActsOnATimerDueAtTheSameMoment_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("destroys it") << true;
    QTest::newRow("restarts it") << false;
}

void TimerTest::qtSchedulerHandlerActsOnATimerDueAtTheSameMoment()
{
    QFETCH(bool, destroy);
    QtScheduler scheduler;
    for (int round = 0; round < 5; ++round) {
        Timer first(scheduler, 50, 1);
        auto *second = new Timer(scheduler, 50, 1);
        QElapsedTimer clock;
        qint64 secondFiredAt = -1;
        QObject::connect(second, &Timer::timerComplete, [&] { secondFiredAt = clock.elapsed(); });
        QObject::connect(&first, &Timer::timerComplete, [&] {
            if (destroy) {
                delete second;
                second = nullptr;
            } else {
                second->stop();
                second->start();
            }
        });
        QSignalSpy firstDone(&first, &Timer::timerComplete);
        clock.start();
        first.start();
        second->start();
        QVERIFY(firstDone.wait(2000));
        if (destroy) {
            QTest::qWait(80);
            QCOMPARE(secondFiredAt, -1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(secondFiredAt >= 0, 2000);
            // Restarted at 50 ms or later, it waits its whole delay again.
            QVERIFY2(secondFiredAt >= 95, qPrintable(QString::number(secondFiredAt)));
            delete second;
        }
    }
}

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_timer.moc"
