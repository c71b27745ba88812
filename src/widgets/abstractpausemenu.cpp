#include "widgets/abstractpausemenu.h"
#include "core/gameerror.h"
#include "app/parolino.h"
#include "app/parolinoview.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace parolino {

AbstractPauseMenu::AbstractPauseMenu(QQuickItem *parent) : QQuickItem(parent)
{
    // A full-size overlay takes every touch on it.
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void AbstractPauseMenu::componentComplete()
{
    QQuickItem::componentComplete();
    if (!m_owner)
        m_owner = parentItem();
    guard([this] { onCreationComplete(); });
}

void AbstractPauseMenu::onCreationComplete()
{
    context = Parolino::instance();
}

void AbstractPauseMenu::onResumeClicked()
{
    setVisible(false);
    ParolinoEvent close(ParolinoEvent::CLOSE);
    events.dispatchEvent(close);
}

void AbstractPauseMenu::onMainMenuClicked()
{
    if (context)
        context->returnToMainMenu();
}

void AbstractPauseMenu::onResumeTouched()
{
    ParolinoView::handleTouch(this, [this] { onResumeClicked(); });
}

void AbstractPauseMenu::onMainMenuTouched()
{
    ParolinoView::handleTouch(this, [this] { onMainMenuClicked(); });
}

void AbstractPauseMenu::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void AbstractPauseMenu::touchEvent(QTouchEvent *event)
{
    event->accept();
}

void AbstractPauseMenu::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

AbstractPauseMenu *AbstractPauseMenu::open(QQuickItem *owner, const QString &qmlFile,
                                           std::function<void(ParolinoEvent &)> onClose)
{
    QQmlEngine *engine = owner ? qmlEngine(owner) : nullptr;
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Parolino/") + qmlFile));
    QObject *object = component.beginCreate(engine->rootContext());
    auto *menu = qobject_cast<AbstractPauseMenu *>(object);
    if (!menu) {
        qWarning("%s: %s", qPrintable(qmlFile), qPrintable(component.errorString()));
        delete object;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(menu, QQmlEngine::CppOwnership);
    menu->m_owner = owner;
    menu->setParent(owner);
    menu->setParentItem(owner);
    menu->setSize(owner->size());
    connect(owner, &QQuickItem::widthChanged, menu, [menu, owner] { menu->setWidth(owner->width()); });
    connect(owner, &QQuickItem::heightChanged, menu, [menu, owner] { menu->setHeight(owner->height()); });
    if (onClose)
        menu->events.addEventListener(ParolinoEvent::CLOSE, owner, std::move(onClose));
    component.completeCreate();
    return menu;
}

void AbstractPauseMenu::removeFromOwner(QObject *overlay)
{
    auto *item = qobject_cast<QQuickItem *>(overlay);
    if (!item)
        return;
    item->setParentItem(nullptr);
    item->deleteLater();
}

} // namespace parolino
