#pragma once

#include "core/gameerror.h"
#include "widgets/parolinoevent.h"

#include <QPointer>
#include <QQuickItem>
#include <functional>

namespace parolino {

class Parolino;

// Base of every overlay menu: a full-size panel laid over its owner. Resume
// hides it and dispatches CLOSE on it; Main Menu pushes a new home screen.
class AbstractPauseMenu : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")

public:
    explicit AbstractPauseMenu(QQuickItem *parent = nullptr);

    Parolino *context = nullptr;
    EventDispatcher events{this};

    // Creates the overlay of that QML file over `owner`, at the owner's full
    // size, as its last child, and listens on it for CLOSE. Returns null if the
    // file does not make an overlay menu.
    static AbstractPauseMenu *open(QQuickItem *owner, const QString &qmlFile,
                                   std::function<void(ParolinoEvent &)> onClose);
    // open() for a game screen: its onPauseMenuClose(event) runs, under
    // guard(), when the overlay closes while the screen lives. Throws when the
    // file makes no overlay menu.
    template <typename Owner>
    static AbstractPauseMenu *openOver(Owner *owner, const QString &qmlFile)
    {
        QPointer<Owner> self(owner);
        AbstractPauseMenu *menu = open(owner, qmlFile, [self](ParolinoEvent &event) {
            if (self)
                guard([&] { self->onPauseMenuClose(event); });
        });
        if (!menu)
            throw GameError("the pause menu could not be made");
        return menu;
    }
    // What an owner does when the close event arrives: takes the overlay off
    // its children; the object itself goes once the event has been handled.
    static void removeFromOwner(QObject *overlay);

    virtual void onResumeClicked();
    virtual void onMainMenuClicked();
    virtual void onCreationComplete();

    // Touch handlers for the overlay's controls: run the operation unless the
    // screen beneath is fading, and report a failure without ending the game.
    Q_INVOKABLE void onResumeTouched();
    Q_INVOKABLE void onMainMenuTouched();

    // The item it was opened over.
    QQuickItem *owner() const { return m_owner; }

protected:
    void componentComplete() override;
    // Touches on the overlay that no control takes stop here, never
    // reaching the screen beneath.
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPointer<QQuickItem> m_owner;
};

} // namespace parolino
