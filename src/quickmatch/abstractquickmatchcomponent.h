#pragma once

#include "app/parolinoview.h"
#include "quickmatch/lineselector.h"
#include "quickmatch/scoredisplays.h"
#include "widgets/lineaudio.h"
#include "widgets/linepausemenu.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <array>
#include <functional>

namespace parolino {

class Parolino;
class ParolinoEvent;
class Timer;

// What the one- and two-player Quickmatch games share. The native text of
// one line stands in the native-line box while two answer fields cycle
// through a set of NUM_ITEMS target lines, each on its own timer; a set
// begins with newSet() and ends with the next one. The variants judge the
// picks, keep the scores and open their pause menus.
class AbstractQuickmatchComponent : public QQuickItem, public LinePauseOwner
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")
    Q_PROPERTY(parolino::LineDisplayText *lineDisplayText MEMBER lineDisplayText)
    Q_PROPERTY(parolino::LineSelector *topLineSelector MEMBER topLineSelector)
    Q_PROPERTY(parolino::LineSelector *bottomLineSelector MEMBER bottomLineSelector)
    Q_PROPERTY(QQuickItem *menuButton MEMBER menuButton)
    Q_PROPERTY(QQuickItem *nextLineButton MEMBER nextLineButton)
    Q_PROPERTY(parolino::ScoreDisplay *scoreDisplaySingle MEMBER scoreDisplaySingle)
    Q_PROPERTY(parolino::ScoreDisplayPurple *scoreDisplayPurple MEMBER scoreDisplayPurple)
    Q_PROPERTY(parolino::ScoreDisplayTeal *scoreDisplayTeal MEMBER scoreDisplayTeal)
    Q_PROPERTY(QQuickItem *p1Selector0 MEMBER p1Selector0)
    Q_PROPERTY(QQuickItem *p1Selector1 MEMBER p1Selector1)
    Q_PROPERTY(QQuickItem *p2Selector0 MEMBER p2Selector0)
    Q_PROPERTY(QQuickItem *p2Selector1 MEMBER p2Selector1)
    Q_PROPERTY(int currentLineNum MEMBER currentLineNum NOTIFY currentLineNumChanged)

public:
    static constexpr int NUM_ITEMS = 6;
    static constexpr int FOREIGN_LINE_DELAY = 3500;
    static constexpr int TIME_BETWEEN_FIELD_STARTS = 2000;
    static constexpr uint INCORRECT_COLOR = 0xCC3333;
    static constexpr uint DEFAULT_COLOR = 0;
    static constexpr int ROUND_RESET_DELAY = FOREIGN_LINE_DELAY;
    static constexpr int INCORRECT_PENALTY = 1;
    static constexpr int CORRECT_BONUS = 1;
    static constexpr int MIN_NUM_WORDS = 3;

    static inline const QString SINGLE_NO_PIC = QStringLiteral("SingleNoPic");
    static inline const QString MULTI = QStringLiteral("Multi");
    static inline const QString SINGLE = QStringLiteral("Single");

    explicit AbstractQuickmatchComponent(QQuickItem *parent = nullptr);

    Parolino *context = nullptr;
    int currentLineNum = -1;
    QList<int> foreignLineNums;
    QList<int> currentSet;
    int lastIndexAssignedInSet = -1;
    std::array<Timer *, 2> flTimers{};
    std::array<LineSelector *, 2> l2TextAreas{};
    Timer *initNewFLSetTimer = nullptr;
    // The line audio a right pick last started; nothing stops it but the
    // screen's end.
    LineAudio *audioPlayer = nullptr;
    int roundNum = 0;

    // Controls, given by the layout.
    LineDisplayText *lineDisplayText = nullptr;
    LineSelector *topLineSelector = nullptr;
    LineSelector *bottomLineSelector = nullptr;
    QQuickItem *menuButton = nullptr;
    QQuickItem *nextLineButton = nullptr;
    ScoreDisplay *scoreDisplaySingle = nullptr;
    ScoreDisplayPurple *scoreDisplayPurple = nullptr;
    ScoreDisplayTeal *scoreDisplayTeal = nullptr;
    QQuickItem *p1Selector0 = nullptr;
    QQuickItem *p1Selector1 = nullptr;
    QQuickItem *p2Selector0 = nullptr;
    QQuickItem *p2Selector1 = nullptr;

    virtual void onCreationComplete();
    void adjustSizes();
    virtual void newSet();
    // Field timers that exist and run.
    int activeForeignLines() const;
    virtual void removeDistractors(int field);
    void pause();
    void unpause();
    virtual void freezeSelectors() {}
    virtual void unfreezeSelectors() {}
    virtual void onPauseClicked();
    virtual void onPauseMenuClose(ParolinoEvent &event);
    void onNextButtonClicked();
    // The application lost the focus: the answer fields stand still.
    void onDeactivate();

    void generateNewForeignLineNums();
    void startNewFLSet();
    void updateFL(int field);
    void updateFL0() { updateFL(0); }
    void updateFL1() { updateFL(1); }
    int grabNextFLNum();

    int lineCount() const;
    void setCurrentLineNum(int n);
    // The story holds no line to play.
    bool cannotPlay() const;

    // What the pause menu needs: the line played, and a set at any line.
    int currentLine() const override { return currentLineNum; }
    void enterLine(int index) override;
    // Pausing saves nothing beyond the timers themselves.
    void clearPauseState() override {}
    // Going home stops the set's timers; a line audio plays to its end.
    void dispose() override;

    // Touches, forwarded by the layout; ignored unless the screen is active.
    Q_INVOKABLE void onMenuButtonPressed();
    Q_INVOKABLE void onNextLineButtonPressed();

signals:
    void currentLineNumChanged();

protected:
    void componentComplete() override;

    // The score box a pick counts for, asked for only once the pick has
    // taken effect (an unknown player throws after it).
    using ScoreBoxOf = std::function<QuickmatchScoreBox *()>;
    // A pick on field n: a blank field, or one picked since its line came,
    // takes none; otherwise the pick is right or wrong.
    void judgePick(int n, const ScoreBoxOf &scoreBox);
    // A right pick (markRight) earns CORRECT_BONUS; a wrong one (markWrong)
    // on a field with a timer costs INCORRECT_PENALTY.
    void rightPick(int n, const ScoreBoxOf &scoreBox);
    void wrongPick(int n, const ScoreBoxOf &scoreBox);
    // A wrong pick on a field: its line stays a full FOREIGN_LINE_DELAY in
    // red, the wrong-answer sound plays. False when the field has no timer.
    bool markWrong(int field);
    // A right pick: the set stops, the field stays as it is, the line's
    // audio plays.
    void markRight(int field);
    // Lays a pause menu of that QML file over the component, listening for its close.
    void openPauseMenu(const QString &qmlFile);
    // Runs a touch handler only while the screen takes touches.
    template <typename F>
    void onTouch(F &&handler)
    {
        ParolinoView::handleTouch(this, std::forward<F>(handler));
    }
    LineSelector *field(int n) const;

private:
    // Controls the layout did not hand over are found by their names.
    void findControls();
    void onFocusLost();
    void playLineAudio();
    void retire(Timer *&timer);
};

} // namespace parolino
