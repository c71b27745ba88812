/*
 * Fills the score displays when the menu opens and, on Resume, restarts the audio if another line
 * was chosen. The figures are read from the owning game once, so they don't follow later changes.
 */
#include "guess/guesspausemenu.h"
#include "core/gameerror.h"
#include "guess/guessthenextlinecomponent.h"

namespace parolino {

void GuessPauseMenu::onCreationComplete()
{
    LinePauseMenu::onCreationComplete();
    // The cast gives null for an owner of another type as well as for none.
    ownerCasted = qobject_cast<GuessTheNextLineComponent *>(owner());
    if (!ownerCasted)
        throw GameError("pause menu without its screen");

    const std::optional<int> percent = percentRight(ownerCasted->numCorrect, ownerCasted->numIncorrect);
    if (scoreDisplay) {
        // 0% is never shown.
        const bool shown = percent && *percent > 0;
        scoreDisplay->setVisible(shown);
        if (shown && scoreDisplay->scoreLabel)
            scoreDisplay->scoreLabel->setText(QString::number(*percent) + QLatin1Char('%'));
    }
    if (numCorrectDisplay) {
        // A streak counts from 3 on, shown as "3 in a row"; shorter ones hide the display.
        const bool shown = ownerCasted->topInARow > 2;
        numCorrectDisplay->setVisible(shown);
        if (shown && numCorrectDisplay->scoreLabel)
            numCorrectDisplay->scoreLabel->setText(QString::number(ownerCasted->topInARow) + IN_A_ROW);
    }
}

void GuessPauseMenu::onLineNumChanged(int index)
{
    LinePauseMenu::onLineNumChanged(index);
    // Read by onResumeClicked: without a chosen line, Resume starts no audio.
    lineNumWasChanged = true;
}

void GuessPauseMenu::onResumeClicked()
{
    LinePauseMenu::onResumeClicked();
    // The menu is gone by now; the screen beneath it stays.
    if (lineNumWasChanged && ownerCasted)
        ownerCasted->playCurrentAudioLine();
}

} // namespace parolino
