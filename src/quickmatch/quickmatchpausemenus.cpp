#include "quickmatch/quickmatchpausemenus.h"
#include "core/gameerror.h"
#include "quickmatch/abstractquickmatchcomponent.h"
#include "widgets/linetext.h"

namespace parolino {

void QuickmatchPauseMenu::onCreationComplete()
{
    LinePauseMenu::onCreationComplete();
    ownerCasted = qobject_cast<AbstractQuickmatchComponent *>(owner());
    if (!ownerCasted)
        throw GameError("pause menu without its screen");
}

QString QuickmatchPauseMenu::rowText(const MovieLine &line) const
{
    return LineText::spaced(line.targetText);
}

void QuickmatchPauseMenu::onLineNumChanged(int index)
{
    // The game moves on by one line when it starts its next set.
    if (ownerCasted)
        ownerCasted->setCurrentLineNum(index - 1);
}

void QuickmatchPauseMenu::onResumeClicked()
{
    if (ownerCasted) {
        if (state() == CHANGE_LINE_NUM) {
            // The set starts at the selected row's line, also when the
            // list was never moved.
            if (spinnerList && spinnerList->selectedIndex() >= 0)
                onLineNumChanged(lineOfRow(spinnerList->selectedIndex()));
            ownerCasted->newSet();
        }
        else
            ownerCasted->unpause();
    }
    LinePauseMenu::onResumeClicked();
}

void QuickmatchSinglePauseMenu::onCreationComplete()
{
    QuickmatchPauseMenu::onCreationComplete();
    if (scoreDisplay && ownerCasted && ownerCasted->scoreDisplaySingle)
        scoreDisplay->setScore(ownerCasted->scoreDisplaySingle->score());
}

} // namespace parolino
