#include "shell/selectplayersview.h"
#include "core/viewnames.h"
#include "core/gameerror.h"
#include "app/parolino.h"
#include "shell/parolinohomecomponent.h"

namespace parolino {

namespace {
void pushForMode(Parolino *app, const QString &scramble, const QString &quickmatch)
{
    if (!app)
        throw GameError("no application object");
    switch (app->toLoadAfterPlayerSelection) {
    case Parolino::SCRAMBLED:
        app->pushView(scramble);
        break;
    case Parolino::QUICKMATCH:
        app->pushView(quickmatch);
        break;
    default:
        throw GameError("unrecognized mode selection");
    }
}
} // namespace

SelectPlayersView::SelectPlayersView(QQuickItem *parent) : ParolinoView(parent)
{
    setTitle(QStringLiteral("SelectPlayers"));
}

void SelectPlayersView::onOnePlayerSelected()
{
    pushForMode(context ? context : Parolino::instance(), views::scrambleSingle, views::quickmatchSingle);
}

void SelectPlayersView::onTwoPlayersSelected()
{
    pushForMode(context ? context : Parolino::instance(), views::scrambleMulti, views::quickmatchMulti);
}

SelectPlayerComponent::SelectPlayerComponent(QQuickItem *parent) : QQuickItem(parent) {}

void SelectPlayerComponent::componentComplete()
{
    QQuickItem::componentComplete();
    guard([this] { onCreationComplete(); });
}

void SelectPlayerComponent::onCreationComplete()
{
    context = Parolino::instance();
    if (background) {
        background->setProperty("folder", ParolinoHomeComponent::backgroundFolder);
        background->setProperty("name", ParolinoHomeComponent::backgroundClass);
    }
}

SelectPlayersView *SelectPlayerComponent::ownerView() const
{
    auto *view = qobject_cast<SelectPlayersView *>(ParolinoView::of(this));
    if (!view)
        throw GameError("player-count content without its screen");
    return view;
}

void SelectPlayerComponent::onOnePlayerPressed()
{
    if (ParolinoView::acceptsInput(this))
        guard([this] { ownerView()->onOnePlayerSelected(); });
}

void SelectPlayerComponent::onTwoPlayersPressed()
{
    if (ParolinoView::acceptsInput(this))
        guard([this] { ownerView()->onTwoPlayersSelected(); });
}

SelectStoryView::SelectStoryView(QQuickItem *parent) : ParolinoView(parent)
{
    setTitle(views::selectStory);
}

} // namespace parolino
