#include "shell/parolinohomeview.h"
#include "core/viewnames.h"
#include "core/gameerror.h"
#include "app/parolino.h"
#include "shell/parolinohomecomponent.h"

namespace parolino {

ParolinoHomeView::ParolinoHomeView(QQuickItem *parent) : ParolinoView(parent)
{
    setTitle(QStringLiteral(""));
    actionBarVisible = false;
    tabBarVisible = false;
    takesKeys = true;
}

bool ParolinoHomeView::isFrozen() const
{
    return m_component && m_component->isFrozen();
}

void ParolinoHomeView::setComponent(ParolinoHomeComponent *component)
{
    if (m_component == component)
        return;
    if (m_component)
        disconnect(m_component, nullptr, this, nullptr);
    m_component = component;
    if (component)
        connect(component, &ParolinoHomeComponent::frozenChanged, this, &ParolinoHomeView::frozenChanged);
    emit frozenChanged();
}

void ParolinoHomeView::onSelection(int mode)
{
    Parolino *app = context ? context : Parolino::instance();
    QString screen;
    switch (mode) {
    case Parolino::SCRAMBLED:
    case Parolino::QUICKMATCH:
        screen = views::selectPlayers;
        break;
    case Parolino::GUESS:
        screen = views::guess;
        break;
    case Parolino::REFERENCE:
        screen = views::reference;
        break;
    default:
        throw GameError("unrecognized selection");
    }
    if (app)
        app->pushView(screen);
}

bool ParolinoHomeView::onKeyInput(const KeyInput &key)
{
    // Escape is the desktop's Back key.
    return key.key == Qt::Key_Back || key.key == Qt::Key_Escape;
}

} // namespace parolino
