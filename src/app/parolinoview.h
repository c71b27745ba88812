#pragma once

#include "core/gameerror.h"

#include <QQuickItem>

namespace parolino {

class Parolino;
struct KeyInput;

// A screen of the screen stack. Its QML sets `active` from the stack's
// status; touches on a screen that is not the active one (fading in or out,
// or covered) are ignored by its components.
class ParolinoView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool actionBarVisible MEMBER actionBarVisible CONSTANT)
    Q_PROPERTY(bool tabBarVisible MEMBER tabBarVisible CONSTANT)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    explicit ParolinoView(QQuickItem *parent = nullptr);
    ~ParolinoView() override;

    Parolino *context = nullptr;
    bool actionBarVisible = false;
    bool tabBarVisible = false;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool isActive() const { return m_active; }
    void setActive(bool active);

    // The screen that holds an item, or null.
    static ParolinoView *of(const QQuickItem *item);
    // True when the item's screen takes touches now (or it has no screen).
    static bool acceptsInput(const QQuickItem *item);
    // A touch handler: runs under guard(), and only while the item's screen
    // takes touches. Returns whether it ran and succeeded.
    template <typename F>
    static bool handleTouch(const QQuickItem *item, F &&handler)
    {
        return acceptsInput(item) && guard(std::forward<F>(handler));
    }

    // A screen that sets takesKeys gets the display's keys through
    // onKeyInput() while it is the active screen, and never once it is
    // covered, leaving or gone. Return true to stop the key.
    bool takesKeys = false;
    virtual bool onKeyInput(const KeyInput &) { return false; }

    virtual void onCreationComplete();
    virtual void onViewActivate() {}
    virtual void onViewDeactivate() {}

signals:
    void titleChanged();
    void activeChanged();

protected:
    void componentComplete() override;

private:
    void listenToKeys(bool listen);

    QString m_title;
    bool m_active = false;
    quint64 m_keyListener = 0;
};

} // namespace parolino
