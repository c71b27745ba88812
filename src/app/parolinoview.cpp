#include "app/parolinoview.h"
#include "core/gameerror.h"
#include "app/parolino.h"

namespace parolino {

ParolinoView::ParolinoView(QQuickItem *parent) : QQuickItem(parent) {}

ParolinoView::~ParolinoView()
{
    listenToKeys(false);
}

void ParolinoView::listenToKeys(bool listen)
{
    // The application object may already be gone when the screen goes.
    Parolino *app = context ? context : Parolino::instance();
    if (m_keyListener && app)
        app->removeKeyListener(m_keyListener);
    m_keyListener = 0;
    if (listen && takesKeys && app)
        m_keyListener = app->addKeyListener(this, 0, [this](const KeyInput &key) { return onKeyInput(key); });
}

void ParolinoView::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void ParolinoView::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    listenToKeys(active);
    emit activeChanged();
    // Set from the screen stack's status binding: a failure stays here.
    guard([this, active] {
        if (active)
            onViewActivate();
        else
            onViewDeactivate();
    });
}

ParolinoView *ParolinoView::of(const QQuickItem *item)
{
    for (QQuickItem *p = const_cast<QQuickItem *>(item); p; p = p->parentItem())
        if (auto *view = qobject_cast<ParolinoView *>(p))
            return view;
    return nullptr;
}

bool ParolinoView::acceptsInput(const QQuickItem *item)
{
    const ParolinoView *view = of(item);
    return !view || view->isActive();
}

void ParolinoView::componentComplete()
{
    QQuickItem::componentComplete();
    guard([this] { onCreationComplete(); });
}

void ParolinoView::onCreationComplete()
{
    context = Parolino::instance();
}

} // namespace parolino
