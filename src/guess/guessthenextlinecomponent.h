#pragma once

#include "guess/selectionarea.h"
#include "widgets/abstracthint.h"
#include "widgets/gamecomponent.h"
#include "widgets/linepausemenu.h"
#include "widgets/scaletextarea.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace parolino {

class LineAudio;
class Parolino;
class ParolinoEvent;

// The Guess the Next Line game: a round shows the given line and three
// candidate boxes, one of which holds the line that follows it. Wrong picks
// turn red; the right one ends the round in a summary with the answer line's
// audio. Two hints recharge over three round starts. Counts and streaks last
// as long as the component.
class GuessTheNextLineComponent : public GameComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::TopLineDisplay *currentLineArea MEMBER currentLineArea)
    Q_PROPERTY(parolino::TopLineDisplay *translationHintArea MEMBER translationHintArea)
    Q_PROPERTY(parolino::SelectionArea *selectionArea0 MEMBER selectionArea0)
    Q_PROPERTY(parolino::SelectionArea *selectionArea1 MEMBER selectionArea1)
    Q_PROPERTY(parolino::SelectionArea *selectionArea2 MEMBER selectionArea2)
    Q_PROPERTY(parolino::TopLineDisplay *summaryArea0 MEMBER summaryArea0)
    Q_PROPERTY(parolino::TopLineDisplay *summaryArea1 MEMBER summaryArea1)
    Q_PROPERTY(parolino::TranslateHint *translateHint MEMBER translateHint)
    Q_PROPERTY(parolino::NextLineHint *nextLineHint MEMBER nextLineHint)
    Q_PROPERTY(parolino::ScaleTextArea *inARowLabel MEMBER inARowLabel)
    Q_PROPERTY(bool nextLineHintAvailable READ nextLineHintAvailable NOTIFY lineNumChanged)

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString SUMMARY_NO_IMAGE = QStringLiteral("summaryNoImage");
    static inline const QString SUMMARY_WITH_IMAGE = QStringLiteral("summaryWithImage");
    static inline const QString IN_A_ROW = QStringLiteral(" in a Row!");
    static constexpr uint HINT_NATIVE_COLOR = 0x333399;
    static constexpr uint HINT_TARGET_COLOR = 0x4B1B0F;
    static constexpr int TRANSLATION_COOLDOWN_LENGTH = 3;
    static constexpr int NEXTLINE_COOLDOWN_LENGTH = 3;
    // Rejected draws after which a distractor is taken in order instead, so
    // a degenerate random source cannot stall a round start.
    static constexpr int MAX_REDRAWS = 1000;

    explicit GuessTheNextLineComponent(QQuickItem *parent = nullptr);

    // Controls, given by the layout.
    TopLineDisplay *currentLineArea = nullptr;
    TopLineDisplay *translationHintArea = nullptr;
    SelectionArea *selectionArea0 = nullptr;
    SelectionArea *selectionArea1 = nullptr;
    SelectionArea *selectionArea2 = nullptr;
    TopLineDisplay *summaryArea0 = nullptr;
    TopLineDisplay *summaryArea1 = nullptr;
    TranslateHint *translateHint = nullptr;
    NextLineHint *nextLineHint = nullptr;
    ScaleTextArea *inARowLabel = nullptr;

    // Round state.
    int correctTA = -1;
    int currentInARow = 0;
    int topInARow = 0;
    int numCorrect = 0;
    int numIncorrect = 0;
    QList<SelectionArea *> selectionAreas;
    bool hintUsedThisRound = false;
    // The line audio started last: the given line's or the answer line's.
    LineAudio *audioPlayer = nullptr;

    bool inSummary() const { return state() == SUMMARY_NO_IMAGE; }

    // Hint cooldowns: round starts left until the hint is ready (0). The
    // hint's picture follows the value.
    int translationCooldown() const { return m_translationCooldown; }
    void setTranslationCooldown(int value);
    int nextLineCooldown() const { return m_nextLineCooldown; }
    void setNextLineCooldown(int value);
    // The hint level a cooldown shows; throws on a value outside 0 to 3.
    static int levelForCooldown(int cooldown);
    // The line the next-line hint would show exists.
    bool nextLineHintAvailable() const;
    // The line `steps` lines after the given one, passing over empty
    // positions; -1 past the end or before the first round.
    int lineAfterGiven(int steps = 1) const;

    void gotoLine(int n);
    void gotoNextLine();
    void playCurrentAudioLine();
    void updateInARow();
    void onSelectionMade(int index);
    void onIncorrectSelected(int index);
    void onCorrectSelected();
    void onSummaryContinueClicked();
    void onTranslationButtonClicked();
    void onHintButtonClicked();
    void onPauseClicked();
    void onPauseMenuClose(ParolinoEvent &event);

    // What the pause menu needs. A line entered from the summary too starts
    // its round afresh on the playing field. The screen pauses nothing, so
    // a pause saves nothing; leaving for the home screen silences it.
    int currentLine() const override { return lineNum; }
    void enterLine(int index) override;
    void clearPauseState() override {}
    void dispose() override;

    // Touches, forwarded by the layout.
    Q_INVOKABLE void onPauseTouched();
    Q_INVOKABLE void onSummaryContinueTouched();

    void onCreationComplete() override;

signals:
    // The streak label has been set up to pop in; the layout grows it to
    // full size over `seconds`.
    void inARowPopIn(double seconds);

private:
    int drawDistractor(int n, int answer, int exclude) const;
    void setArea(TopLineDisplay *area, const QString &html);
    void setHintText(const QString &html, uint color);
    void hideInARow();
    void startInARowPopIn();
    void playLine(int index);
    void stopAudio();

    int m_translationCooldown = 0;
    int m_nextLineCooldown = 0;
};

} // namespace parolino
