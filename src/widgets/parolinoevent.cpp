#include "widgets/parolinoevent.h"

namespace parolino {

void EventDispatcher::addEventListener(const QString &type, QObject *owner, Listener listener, int priority)
{
    auto at = std::find_if(m_entries.begin(), m_entries.end(), [priority](const Entry &e) { return e.priority < priority; });
    m_entries.insert(at, Entry{type, owner, priority, std::move(listener)});
}

void EventDispatcher::removeEventListeners(QObject *owner)
{
    m_entries.removeIf([owner](const Entry &e) { return e.owner == owner; });
}

void EventDispatcher::dispatchEvent(ParolinoEvent &event)
{
    event.m_target = m_target;
    m_entries.removeIf([](const Entry &e) { return !e.owner; });
    const QList<Entry> entries = m_entries;
    for (const Entry &e : entries)
        if (e.owner && e.type == event.type())
            e.listener(event);
}

bool EventDispatcher::hasListener(const QString &type) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.owner && e.type == type; });
}

} // namespace parolino
