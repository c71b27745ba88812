#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace parolino {

// The game's event: a type and the object it was dispatched on.
class ParolinoEvent
{
public:
    static inline const QString CLOSE = QStringLiteral("close");

    explicit ParolinoEvent(QString type, bool bubbles = false, bool cancelable = false)
        : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable) {}

    QString type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    QObject *target() const { return m_target; }

private:
    friend class EventDispatcher;
    QString m_type;
    bool m_bubbles;
    bool m_cancelable;
    QObject *m_target = nullptr;
};

// Listeners for events dispatched on one object. Listeners are held weakly:
// one whose owner is gone is skipped and dropped.
class EventDispatcher
{
public:
    using Listener = std::function<void(ParolinoEvent &)>;

    explicit EventDispatcher(QObject *target) : m_target(target) {}

    void addEventListener(const QString &type, QObject *owner, Listener listener, int priority = 0);
    void removeEventListeners(QObject *owner);
    // Synchronous: every listener runs before this returns.
    void dispatchEvent(ParolinoEvent &event);
    bool hasListener(const QString &type) const;

private:
    struct Entry {
        QString type;
        QPointer<QObject> owner;
        int priority;
        Listener listener;
    };
    QObject *m_target;
    QList<Entry> m_entries;
};

} // namespace parolino
