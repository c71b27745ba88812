/*
 * Runs the rounds of the game. gotoLine settles the given line, shuffles its answer among two
 * distractors and counts the hint cooldowns down; a right pick moves to the summary, from which
 * gotoNextLine starts the next round. The answer's line number isn't stored but worked out again
 * from lineNum, so lineNum must not change within a round. The state name decides whether picks
 * and hints are taken.
 */
#include "guess/guessthenextlinecomponent.h"
#include "app/parolino.h"
#include "app/parolinoview.h"
#include "core/gameerror.h"
#include "glossary/plutils.h"
#include "stories/storylines.h"
#include "widgets/linetext.h"
#include "widgets/abstractpausemenu.h"
#include "widgets/lineaudio.h"
#include "widgets/streaklabel.h"
#include "widgets/tween.h"

namespace parolino {

namespace {
const QString kPauseMenuFile = QStringLiteral("guess/GuessPauseOverlay.qml");
constexpr double kPopInSeconds = 0.5;
constexpr double kShadowSeconds = 0.3;
// Hidden up to 5 in a row; pops in at every 5 from 10 on.
const StreakLabel kStreak(GuessTheNextLineComponent::IN_A_ROW, 5, 5, 0.1);
const DropShadowFilter kInARowShadow{0x9999AA, 1.0, 4.0, 4.0, 0.5};
} // namespace

GuessTheNextLineComponent::GuessTheNextLineComponent(QQuickItem *parent) : GameComponent(parent)
{
    // No round yet.
    lineNum = -1;
}

void GuessTheNextLineComponent::onCreationComplete()
{
    GameComponent::onCreationComplete();
    // Owned here: it falls silent with the screen.
    audioPlayer = createLineAudio();
    hideInARow();
    // The position in this list is the index that onSelectionMade receives and that correctTA
    // refers to.
    selectionAreas = {selectionArea0, selectionArea1, selectionArea2};
    for (int i = 0; i < selectionAreas.size(); ++i) {
        SelectionArea *box = selectionAreas[i];
        // Later code uses the boxes without a null check, so a missing one must stop the screen
        // here.
        if (!box)
            throw GameError("candidate box missing from the layout");
        // The index is captured by value, so each box keeps reporting its own.
        connect(box, &SelectionArea::clicked, this,
                [this, i] { ParolinoView::handleTouch(this, [this, i] { onSelectionMade(i); }); });
    }
    if (translateHint)
        connect(translateHint, &AbstractHint::clicked, this,
                [this] { ParolinoView::handleTouch(this, [this] { onTranslationButtonClicked(); }); });
    if (nextLineHint)
        connect(nextLineHint, &AbstractHint::clicked, this,
                [this] { ParolinoView::handleTouch(this, [this] { onHintButtonClicked(); }); });
    setArea(currentLineArea, QString());
    setArea(translationHintArea, QString());
    // The casts give the list one element type, which a braced list in a range-for needs.
    for (AbstractHint *hint : {static_cast<AbstractHint *>(translateHint), static_cast<AbstractHint *>(nextLineHint)})
        if (hint)
            hint->setLevel(AbstractHint::READY_TO_USE);
    setState(DEFAULT);
    // The boxes must be connected and listed by now. Audio comes after, because gotoLine sets the
    // line to play and stops any sound.
    gotoNextLine();
    playCurrentAudioLine();
}

void GuessTheNextLineComponent::setArea(TopLineDisplay *area, const QString &html)
{
    if (area)
        area->setText(html);
}

void GuessTheNextLineComponent::setHintText(const QString &html, uint color)
{
    // English and French tell apart by colour in the one hint area.
    if (translationHintArea && translationHintArea->textArea)
        translationHintArea->textArea->setColor(color);
    setArea(translationHintArea, html);
}

// The level names count rounds passed, the cooldown counts rounds left: with 1 of 3 left, two have
// passed.
int GuessTheNextLineComponent::levelForCooldown(int cooldown)
{
    switch (cooldown) {
    case 0: return AbstractHint::READY_TO_USE;
    case 1: return AbstractHint::TWO_ROUND_PASSED;
    case 2: return AbstractHint::ONE_ROUND_PASSED;
    case 3: return AbstractHint::EMPTY;
    }
    throw GameError("Unrecognized Cooldown Level");
}

void GuessTheNextLineComponent::setTranslationCooldown(int value)
{
    // Worked out first, so a value out of range throws before the picture or the cooldown changes.
    const int level = levelForCooldown(value);
    if (translateHint)
        translateHint->setLevel(level);
    m_translationCooldown = value;
}

void GuessTheNextLineComponent::setNextLineCooldown(int value)
{
    // As above, a bad value throws before anything changes.
    const int level = levelForCooldown(value);
    if (nextLineHint)
        nextLineHint->setLevel(level);
    m_nextLineCooldown = value;
}

int GuessTheNextLineComponent::lineAfterGiven(int steps) const
{
    if (lineNum < 0 || lineCount() == 0)
        return -1;
    return storylines::playableAfter(*context->movieData, lineNum, steps);
}

bool GuessTheNextLineComponent::nextLineHintAvailable() const
{
    // One step on is the answer itself; the hint shows the line after that.
    return lineAfterGiven(2) >= 0;
}

// Gives NO_LINE when no line is left to offer. In a story with three playable lines, the first
// distractor takes the only spare one and the second gets NO_LINE, so the round has two
// candidates.
int GuessTheNextLineComponent::drawDistractor(int n, int answer, int exclude) const
{
    // Drawn over every position; an empty one is drawn again.
    const StoryScript &script = *context->movieData;
    auto allowed = [&](int line) {
        return line != n && line != answer && line != exclude && storylines::playable(script, line);
    };
    // Each distractor gets its own full allowance of draws.
    int drawsLeft = MAX_REDRAWS;
    const int line = PLUtils::drawLine(lineCount(), allowed, drawsLeft);
    return line < 0 ? SelectionArea::NO_LINE : line;
}

void GuessTheNextLineComponent::gotoLine(int n)
{
    stopAudio();
    // Clears the boxes before throwing, so no candidates of an earlier round remain.
    if (lineCount() == 0 || storylines::playableCount(*context->movieData) < 2) {
        for (SelectionArea *box : std::as_const(selectionAreas))
            box->setLineNum(SelectionArea::NO_LINE);
        throw GameError("a story needs two lines for a round");
    }
    const StoryScript &script = *context->movieData;
    // An empty position stands for the next line. A given line needs a line
    // after it: past the end, play starts over.
    n = storylines::nextPlayable(script, n);
    if (n < 0 || storylines::playableAfter(script, n) < 0)
        n = storylines::nextPlayable(script, 0);
    const int answer = storylines::playableAfter(script, n);
    lineNum = n;
    // Emitted after lineNum is set, since the nextLineHintAvailable property is worked out from
    // it.
    emit lineNumChanged();
    if (nextLineHint)
        nextLineHint->setAvailable(nextLineHintAvailable());
    setArea(currentLineArea, LineText::cleaned(context->movieData->at(n).targetText));
    setArea(translationHintArea, QString());

    const int first = drawDistractor(n, answer, SelectionArea::NO_LINE);
    const int second = drawDistractor(n, answer, first);
    QList<int> lines{first, second, answer};
    // shuffleArray empties its argument; only the returned list is used from here.
    const QList<int> shuffled = PLUtils::shuffleArray(lines);
    for (int i = 0; i < selectionAreas.size(); ++i) {
        selectionAreas[i]->setLineNum(shuffled[i]);
        // The distractors are never the answer line, so exactly one box matches.
        if (shuffled[i] == answer)
            correctTA = i;
    }

    // A hint used in this round stands at 3 and falls to 2, 1 and 0 over the next three round
    // starts, including those made by enterLine.
    if (m_translationCooldown > 0)
        setTranslationCooldown(m_translationCooldown - 1);
    if (m_nextLineCooldown > 0)
        setNextLineCooldown(m_nextLineCooldown - 1);
}

void GuessTheNextLineComponent::gotoNextLine()
{
    // Before the first round, and past the end, gotoLine starts at the top.
    gotoLine(lineNum < 0 ? 0 : lineAfterGiven(hintUsedThisRound ? 2 : 1));
    // Cleared only after the step above has used it.
    hintUsedThisRound = false;
}

// Starts no audio itself; the pause menu plays the line on Resume.
void GuessTheNextLineComponent::enterLine(int index)
{
    if (inSummary()) {
        setState(DEFAULT);
        for (SelectionArea *box : std::as_const(selectionAreas))
            box->resetColor();
    }
    gotoLine(index);
}

void GuessTheNextLineComponent::playLine(int index)
{
    // Stops before the audio check, so the last sound ends even when nothing new follows.
    stopAudio();
    if (!context->hasAudio)
        return;
    // Nothing waits for the end; a file that cannot be read is silent.
    audioPlayer->load(index);
    audioPlayer->play(0, false);
}

void GuessTheNextLineComponent::stopAudio()
{
    // The player is null until onCreationComplete has run.
    if (audioPlayer)
        audioPlayer->stop();
}

void GuessTheNextLineComponent::playCurrentAudioLine()
{
    playLine(lineNum);
}

void GuessTheNextLineComponent::onSelectionMade(int index)
{
    if (index < 0 || index >= selectionAreas.size())
        throw GameError("unrecognized selection");
    SelectionArea *box = selectionAreas[index];
    // Red boxes, boxes without a candidate and the hidden boxes of the
    // summary take no pick.
    if (!box->showingTargetLang || inSummary())
        return;
    if (index == correctTA)
        onCorrectSelected();
    else
        onIncorrectSelected(index);
}

void GuessTheNextLineComponent::onIncorrectSelected(int index)
{
    ++numIncorrect;
    currentInARow = 0;
    hideInARow();
    selectionAreas[index]->incorrectSelection();
}

void GuessTheNextLineComponent::onCorrectSelected()
{
    stopAudio();
    ++numCorrect;
    ++currentInARow;
    // The best streak outlasts a wrong pick, which resets only the current one.
    topInARow = std::max(topInARow, currentInARow);
    if (kStreak.show(inARowLabel, currentInARow))
        startInARowPopIn();

    // From here inSummary() is true, and further picks and hints are ignored.
    setState(SUMMARY_NO_IMAGE);
    const MovieLine &given = context->movieData->at(lineNum);
    // lineNum hasn't moved, so this finds the same line that gotoLine put in the box.
    const int answerLine = lineAfterGiven();
    if (answerLine < 0)
        throw GameError("a round without its answer line");
    const MovieLine &answer = context->movieData->at(answerLine);
    setArea(currentLineArea, LineText::spaced(given.targetText));
    setHintText(LineText::cleaned(given.nativeText), HINT_NATIVE_COLOR);
    setArea(summaryArea0, LineText::cleaned(answer.targetText));
    setArea(summaryArea1, LineText::cleaned(answer.nativeText));
    playLine(answerLine);
}

void GuessTheNextLineComponent::hideInARow()
{
    kStreak.hide(inARowLabel);
}

void GuessTheNextLineComponent::updateInARow()
{
    if (kStreak.popIn(inARowLabel, currentInARow))
        startInARowPopIn();
}

void GuessTheNextLineComponent::startInARowPopIn()
{
    emit inARowPopIn(kPopInSeconds);
    // Runs alongside the growth of the label and ends sooner, after 0.3 of its 0.5 seconds.
    startDropShadowTween(inARowLabel, kInARowShadow, kShadowSeconds);
}

// The new given line isn't played here; gotoLine only silences the answer's audio.
void GuessTheNextLineComponent::onSummaryContinueClicked()
{
    setState(DEFAULT);
    for (SelectionArea *box : std::as_const(selectionAreas))
        box->resetColor();
    gotoNextLine();
}

void GuessTheNextLineComponent::onTranslationButtonClicked()
{
    if (inSummary() || m_translationCooldown != 0)
        return;
    setHintText(LineText::cleaned(context->movieData->at(lineNum).nativeText), HINT_NATIVE_COLOR);
    // Ready again at the third round start from now.
    setTranslationCooldown(TRANSLATION_COOLDOWN_LENGTH);
}

void GuessTheNextLineComponent::onHintButtonClicked()
{
    // Only a press that shows the line marks the round.
    if (inSummary() || m_nextLineCooldown != 0 || !nextLineHintAvailable())
        return;
    // Shares one area with the translation, so the hint pressed last replaces the other's text.
    setHintText(LineText::cleaned(context->movieData->at(lineAfterGiven(2)).targetText), HINT_TARGET_COLOR);
    setNextLineCooldown(NEXTLINE_COOLDOWN_LENGTH);
    hintUsedThisRound = true;
}

void GuessTheNextLineComponent::onPauseClicked()
{
    AbstractPauseMenu::openOver(this, kPauseMenuFile);
}

void GuessTheNextLineComponent::onPauseMenuClose(ParolinoEvent &event)
{
    // The event's target is the menu that is closing.
    AbstractPauseMenu::removeFromOwner(event.target());
}

void GuessTheNextLineComponent::dispose()
{
    stopAudio();
}

void GuessTheNextLineComponent::onPauseTouched()
{
    ParolinoView::handleTouch(this, [this] { onPauseClicked(); });
}

void GuessTheNextLineComponent::onSummaryContinueTouched()
{
    ParolinoView::handleTouch(this, [this] { onSummaryContinueClicked(); });
}

} // namespace parolino
