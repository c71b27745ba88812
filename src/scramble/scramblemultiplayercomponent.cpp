/*
 * Lets two players compete on the same line, each with a set of buttons in the same shuffled
 * order. Buttons are paired, so a chunk placed by one player is used up for both, and the point
 * goes to the one who pressed. A wrong press locks the rest of that player's set until a timer
 * calls unfreeze. Score changes go out as events on the component and as a signal.
 */
#include "scramble/scramblemultiplayercomponent.h"
#include "app/parolino.h"
#include "core/gameerror.h"
#include "platform/timer.h"

namespace parolino {

ScrambleMultiPlayerComponent::ScrambleMultiPlayerComponent(QQuickItem *parent) : ScrambleAbstractComponent(parent)
{
    setState(MULTI);
    buttonFontSizes = {28, 22, 12, 7};
}

void ScrambleMultiPlayerComponent::onCreationComplete()
{
    ScrambleAbstractComponent::onCreationComplete();
    // The base call has already entered the first line through the virtual gotoLine, before these
    // timers are created; resetFreezeTimers therefore skips null ones.
    freezeTimer1 = context->createTimer(FREEZE_DURATION, 1, this, [this] { unfreeze1(); });
    freezeTimer2 = context->createTimer(FREEZE_DURATION, 1, this, [this] { unfreeze2(); });
    if (player1ScoreDisplay)
        player1ScoreDisplay->setScore(m_numCorrectP1);
    if (player2ScoreDisplay)
        player2ScoreDisplay->setScore(m_numCorrectP2);
}

// The setters store the new score before calling this, so a listener that reads it back gets the
// new value.
void ScrambleMultiPlayerComponent::dispatchScore(const QString &type)
{
    ParolinoEvent event(type);
    events.dispatchEvent(event);
    emit numCorrectChanged();
}

void ScrambleMultiPlayerComponent::setNumCorrectP1(int n)
{
    m_numCorrectP1 = n;
    dispatchScore(P1_CORRECT_CHANGED);
}

void ScrambleMultiPlayerComponent::setNumCorrectP2(int n)
{
    m_numCorrectP2 = n;
    dispatchScore(P2_CORRECT_CHANGED);
}

void ScrambleMultiPlayerComponent::gotoLine(int n)
{
    // No freeze outlives its line, nor cuts short one on the next line.
    resetFreezeTimers();
    unfreeze(PLAYER1);
    unfreeze(PLAYER2);
    ScrambleAbstractComponent::gotoLine(n);
}

void ScrambleMultiPlayerComponent::createButtons(const QStringList &chunks)
{
    // A set 600 wide and 420 high gives buttons at least 120 wide and between 60 and 70 high.
    auto limit = [](ScrambleButton *button, const QQuickItem *set) {
        button->setMaximumHeight(set->height() / 6);
        button->setMinimumWidth(set->width() / 5);
        button->setMinimumHeight(set->height() / 7);
    };
    // startRound is called once for the whole loop, so both sets share one shuffle.
    for (const QString &chunk : startRound(chunks)) {
        ScrambleButton *first = makeButton(chunk, buttonGroup1, PLAYER1);
        ScrambleButton *second = makeButton(chunk, buttonGroup2, PLAYER2);
        if (!first || !second)
            throw GameError("two-player Scramble needs both button sets");
        adjustButtonFontSize(first);
        adjustButtonFontSize(second);
        first->otherButton = second;
        second->otherButton = first;
        limit(first, buttonGroup1);
        limit(second, buttonGroup2);
    }
}

void ScrambleMultiPlayerComponent::correct(ScrambleButton *button)
{
    // The base call raises wordsCorrectThisRound, on which the test for a complete line below
    // depends. Marking the partner CORRECT also replaces a freeze on it, and unfreeze then leaves
    // it alone.
    ScrambleAbstractComponent::correct(button);
    if (button->otherButton)
        button->otherButton->setStatus(ScrambleButton::CORRECT);
    if (button->player == PLAYER1)
        setNumCorrectP1(m_numCorrectP1 + POINTS_PER_WORD);
    else
        setNumCorrectP2(m_numCorrectP2 + POINTS_PER_WORD);
    if (wordsCorrectThisRound == numWordsThisRound)
        resetFreezeTimers();
}

void ScrambleMultiPlayerComponent::incorrect(ScrambleButton *button)
{
    // The pressed button has to be INCORRECT before the freeze, so that it becomes
    // FREEZE_INCORRECT and can return to INCORRECT afterwards. The other player's set is
    // untouched.
    ScrambleAbstractComponent::incorrect(button);
    freezeRemainingButtons(button->player);
    Timer *timer = button->player == PLAYER1 ? freezeTimer1 : freezeTimer2;
    if (timer)
        timer->start();
}

void ScrambleMultiPlayerComponent::freezeRemainingButtons(int player)
{
    for (ScrambleButton *button : getCurrentWordButtonsSingle(player)) {
        if (button->status() == ScrambleButton::NORMAL)
            button->setStatus(ScrambleButton::FREEZE);
        else if (button->status() == ScrambleButton::INCORRECT)
            button->setStatus(ScrambleButton::FREEZE_INCORRECT);
    }
}

// Undoes freezeRemainingButtons. A right press by the other player during the freeze turns
// FREEZE_INCORRECT into FREEZE through resetIncorrectButtons, so that button ends as NORMAL here
// instead of INCORRECT.
void ScrambleMultiPlayerComponent::unfreeze(int player)
{
    for (ScrambleButton *button : getCurrentWordButtonsSingle(player)) {
        if (button->status() == ScrambleButton::FREEZE)
            button->setStatus(ScrambleButton::NORMAL);
        else if (button->status() == ScrambleButton::FREEZE_INCORRECT)
            button->setStatus(ScrambleButton::INCORRECT);
    }
}

void ScrambleMultiPlayerComponent::unfreeze1()
{
    unfreeze(PLAYER1);
}

void ScrambleMultiPlayerComponent::unfreeze2()
{
    unfreeze(PLAYER2);
}

void ScrambleMultiPlayerComponent::resetFreezeTimers()
{
    for (Timer *timer : {freezeTimer1, freezeTimer2})
        if (timer)
            timer->reset();
}

void ScrambleMultiPlayerComponent::removeAllButtons()
{
    ScrambleAbstractComponent::removeAllButtons();
    removeButtons(buttonGroup2);
}

// Covering both sets lets one player's right press clear the wrong marks of the other too.
QList<ScrambleButton *> ScrambleMultiPlayerComponent::getCurrentWordButtons() const
{
    return buttonsOf(buttonGroup1) + buttonsOf(buttonGroup2);
}

QList<ScrambleButton *> ScrambleMultiPlayerComponent::getCurrentWordButtonsSingle(int player) const
{
    return player == PLAYER1 ? buttonsOf(buttonGroup1) : buttonsOf(buttonGroup2);
}

void ScrambleMultiPlayerComponent::onPauseClicked()
{
    openPauseMenu(PAUSE_MENU_FILE);
}

void ScrambleMultiPlayerComponent::onPauseMenuClose(ParolinoEvent &event)
{
    ScrambleAbstractComponent::onPauseMenuClose(event);
    for (QQuickItem *item : {static_cast<QQuickItem *>(topLine), static_cast<QQuickItem *>(bottomLine)})
        if (item)
            item->setVisible(true);
}

} // namespace parolino
