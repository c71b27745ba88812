#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QTimer;

namespace parolino {

// What a timer needs of time: run a callback once after a delay, or cancel it.
class Scheduler
{
public:
    using Handle = quint64;
    virtual ~Scheduler() = default;
    virtual Handle schedule(int delayMs, std::function<void()> callback) = 0;
    virtual void cancel(Handle handle) = 0;
};

// One-shot, counted or repeating timer.
//  - start() on a running timer changes nothing;
//  - a stopped or completed timer started again waits its whole delay and
//    keeps its count;
//  - reset() stops it and zeroes the count;
//  - repeatCount 0 fires until stopped.
class Timer : public QObject
{
    Q_OBJECT
public:
    Timer(Scheduler &scheduler, int delayMs, int repeatCount, QObject *parent = nullptr);
    ~Timer() override;

    int delay() const { return m_delay; }
    int repeatCount() const { return m_repeatCount; }
    bool running() const { return m_running; }
    int currentCount() const { return m_count; }

    void start();
    void stop();
    void reset();

signals:
    void timer();
    void timerComplete();

private:
    void arm();
    void fire();

    Scheduler &m_scheduler;
    int m_delay;
    int m_repeatCount;
    int m_count = 0;
    bool m_running = false;
    Scheduler::Handle m_pending = 0;
};

// Scheduler on Qt's event loop.
class QtScheduler : public Scheduler
{
public:
    ~QtScheduler() override;
    Handle schedule(int delayMs, std::function<void()> callback) override;
    void cancel(Handle handle) override;

private:
    QHash<Handle, QTimer *> m_pending;
    Handle m_next = 1;
};

// Scheduler on a hand-driven clock: advance() fires everything due, in time
// order (ties in scheduling order), including callbacks scheduled by handlers.
class ManualClock : public Scheduler
{
public:
    Handle schedule(int delayMs, std::function<void()> callback) override;
    void cancel(Handle handle) override;

    void advance(qint64 ms);
    qint64 now() const { return m_now; }
    int pendingCount() const { return int(m_entries.size()); }

private:
    struct Entry {
        qint64 due;
        Handle handle;
        std::function<void()> callback;
    };
    std::vector<Entry> m_entries;
    qint64 m_now = 0;
    Handle m_next = 1;
};

} // namespace parolino
