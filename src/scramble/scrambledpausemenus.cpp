/*
 * Ties the pause menus to the game component that owns them. Each creation step calls its base
 * class first, so the button set is hidden before the one- and two-player menus cast the owner to
 * their own game class; an owner of another class makes them throw.
 */
#include "scramble/scrambledpausemenus.h"
#include "core/gameerror.h"
#include "scramble/scramblemultiplayercomponent.h"
#include "scramble/scramblesingleplayercomponent.h"

namespace parolino {

ScrambleAbstractComponent *ScrambledPauseMenu::game() const
{
    return qobject_cast<ScrambleAbstractComponent *>(owner());
}

void ScrambledPauseMenu::onCreationComplete()
{
    LinePauseMenu::onCreationComplete();
    if (ScrambleAbstractComponent *c = game(); c && c->buttonGroup1)
        c->buttonGroup1->setVisible(false);
}

void ScrambledPauseMenu::onResumeClicked()
{
    // The owner removes the menu while the close event is handled.
    QPointer<ScrambleAbstractComponent> c = game();
    LinePauseMenu::onResumeClicked();
    // Only the local pointer is used after the base call, and it turns null should the component
    // be destroyed meanwhile.
    if (c && c->buttonGroup1)
        c->buttonGroup1->setVisible(true);
}

// 7 right and 9 wrong give 0, not -2.
int ScrambledSinglePauseMenu::points(int correct, int incorrect)
{
    return std::max(0, correct - incorrect);
}

void ScrambledSinglePauseMenu::onCreationComplete()
{
    ScrambledPauseMenu::onCreationComplete();
    ownerCasted = qobject_cast<ScrambleSinglePlayerComponent *>(owner());
    if (!ownerCasted)
        throw GameError("pause menu without its screen");
    const int correct = ownerCasted->totalCorrect;
    const int incorrect = ownerCasted->totalIncorrect;
    if (scoreDisplay)
        scoreDisplay->setScore(points(correct, incorrect));
    if (!numCorrectDisplay)
        return;
    const std::optional<int> percent = percentRight(correct, incorrect);
    // Without a percentage the whole plate is hidden instead of showing a number.
    if (!percent)
        numCorrectDisplay->setVisible(false);
    else if (numCorrectDisplay->scoreLabel)
        numCorrectDisplay->scoreLabel->setText(QString::number(*percent) + QStringLiteral("%"));
}

void ScrambledMultiPauseMenu::onCreationComplete()
{
    ScrambledPauseMenu::onCreationComplete();
    ownerCasted = qobject_cast<ScrambleMultiPlayerComponent *>(owner());
    if (!ownerCasted)
        throw GameError("pause menu without its screen");
}

} // namespace parolino
