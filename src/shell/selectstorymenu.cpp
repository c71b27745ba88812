#include "shell/selectstorymenu.h"
#include "core/gameerror.h"
#include "app/parolino.h"
#include "shell/parolinohomecomponent.h"

namespace parolino {

SelectStoryMenu::SelectStoryMenu(QQuickItem *parent) : AbstractPauseMenu(parent) {}

void SelectStoryMenu::onCreationComplete()
{
    AbstractPauseMenu::onCreationComplete();
    ownerCasted = qobject_cast<ParolinoHomeComponent *>(owner());
    const int story = context ? context->selectedStory : -1;
    int row = -1;
    switch (story) {
    case Parolino::THE_SNIPE:
        row = 0;
        break;
    case Parolino::A_NORMAN:
        row = 1;
        break;
    case Parolino::AT_SEA:
        row = 2;
        break;
    case Parolino::MINUTE:
        row = 3;
        break;
    case Parolino::WALTER_SCHNAFFS:
        row = 4;
        break;
    default:
        throw GameError("unregistered story");
    }
    if (spinnerList)
        spinnerList->offer({snipe, norman, atSea, minute, walterSchnaffs}, row, this,
                           [this](int index) { onLineNumChanged(index); });
}

void SelectStoryMenu::onLineNumChanged(int) {}

void SelectStoryMenu::onResumeClicked()
{
    guard([this] {
        AbstractPauseMenu::onResumeClicked();
        applyChoice();
    });
}

void SelectStoryMenu::applyChoice()
{
    ParolinoHomeComponent *home = ownerCasted;
    const int index = spinnerList ? spinnerList->selectedIndex() : -1;
    if (index < 0 || index > 4)
        throw GameError("unrecognized selection");
    if (!home)
        throw GameError("story chooser without its home screen");
    switch (index) {
    case 0:
        home->setSnipe();
        break;
    case 1:
        home->setNorman();
        break;
    case 2:
        home->setAtSea();
        break;
    case 3:
        home->setMinute();
        break;
    case 4:
        home->setWalterSchnaffs();
        break;
    }
}

} // namespace parolino
