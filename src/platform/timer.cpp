#include "platform/timer.h"

#include <QTimer>
#include <algorithm>

namespace parolino {

Timer::Timer(Scheduler &scheduler, int delayMs, int repeatCount, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_delay(std::max(0, delayMs)), m_repeatCount(std::max(0, repeatCount))
{
}

Timer::~Timer()
{
    if (m_pending)
        m_scheduler.cancel(m_pending);
}

void Timer::start()
{
    if (m_running)
        return;
    m_running = true;
    arm();
}

void Timer::stop()
{
    m_running = false;
    if (m_pending) {
        m_scheduler.cancel(m_pending);
        m_pending = 0;
    }
}

void Timer::reset()
{
    stop();
    m_count = 0;
}

void Timer::arm()
{
    m_pending = m_scheduler.schedule(m_delay, [this] { fire(); });
}

void Timer::fire()
{
    m_pending = 0;
    if (!m_running)
        return;
    ++m_count;
    const bool done = m_repeatCount > 0 && m_count >= m_repeatCount;
    if (!done)
        arm();
    else
        m_running = false;
    emit timer();
    // A handler of timer() may have stopped or restarted us: only a timer that
    // is still finished completes.
    if (done && !m_running)
        emit timerComplete();
}

QtScheduler::~QtScheduler()
{
    qDeleteAll(m_pending);
}

Scheduler::Handle QtScheduler::schedule(int delayMs, std::function<void()> callback)
{
    const Handle handle = m_next++;
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, handle, timer, cb = std::move(callback)] {
        // A timeout already queued when the handle was cancelled runs nothing.
        if (!m_pending.remove(handle))
            return;
        timer->deleteLater();
        cb();
    });
    m_pending.insert(handle, timer);
    timer->start(delayMs);
    return handle;
}

void QtScheduler::cancel(Handle handle)
{
    if (QTimer *timer = m_pending.take(handle)) {
        timer->stop();
        timer->deleteLater();
    }
}

Scheduler::Handle ManualClock::schedule(int delayMs, std::function<void()> callback)
{
    const Handle handle = m_next++;
    m_entries.push_back({m_now + std::max(0, delayMs), handle, std::move(callback)});
    return handle;
}

void ManualClock::cancel(Handle handle)
{
    std::erase_if(m_entries, [handle](const Entry &e) { return e.handle == handle; });
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_now + std::max<qint64>(0, ms);
    for (;;) {
        auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
            return a.due != b.due ? a.due < b.due : a.handle < b.handle;
        });
        if (next == m_entries.end() || next->due > target)
            break;
        Entry entry = std::move(*next);
        m_entries.erase(next);
        m_now = entry.due;
        entry.callback();
    }
    m_now = target;
}

} // namespace parolino
