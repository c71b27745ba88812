#pragma once

#include "reference/referenceswitches.h"
#include "widgets/linedisplay.h"
#include "widgets/gamecomponent.h"
#include "widgets/scaletextarea.h"

#include <QPointer>
#include <QQuickItem>

namespace parolino {

class Parolino;
class LineAudio;
class ParolinoEvent;
class Timer;

// The Reference screen's playback: each line shows one language on top and
// reveals the other below, with the line audio beside the target text. In
// Auto mode four one-shot timers step through the story; in Manual mode the
// player does. The settings are read from the switches whenever needed.
class ReferenceComponent : public GameComponent
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::LineDisplay *topLine MEMBER topLine)
    Q_PROPERTY(parolino::LineDisplay *bottomLine MEMBER bottomLine)
    Q_PROPERTY(parolino::ShowVSNextLineButton *showAndNextLineButton MEMBER showAndNextLineButton)
    Q_PROPERTY(parolino::FirstLanguageSwitch *targetSwitch MEMBER targetSwitch)
    Q_PROPERTY(parolino::AutoManualSwitch *autoSwitch MEMBER autoSwitch)
    Q_PROPERTY(QQuickItem *menuButton MEMBER menuButton)

public:
    static constexpr int TARGET_FIRST_INITIAL_PAUSE = 4000;
    static constexpr int TARGET_FIRST_SECONDARY_PAUSE = 6000;
    static constexpr int NATIVE_FIRST_INITIAL_PAUSE = 8000;
    static constexpr int NATIVE_FIRST_SECONDARY_PAUSE = 2000;

    explicit ReferenceComponent(QQuickItem *parent = nullptr);
    ~ReferenceComponent() override;

    // Controls, given by the layout.
    LineDisplay *topLine = nullptr;
    LineDisplay *bottomLine = nullptr;
    ShowVSNextLineButton *showAndNextLineButton = nullptr;
    FirstLanguageSwitch *targetSwitch = nullptr;
    AutoManualSwitch *autoSwitch = nullptr;
    QQuickItem *menuButton = nullptr;

    // Playback state.
    LineAudio *audio = nullptr;
    bool bottomLineShowing = false;
    Timer *autoTimerForTargetFirstInitialPause = nullptr;
    Timer *autoTimerForTargetFirstSecondaryPause = nullptr;
    Timer *autoTimerForNativeFirstInitialPause = nullptr;
    Timer *autoTimerForNativeFirstSecondaryPause = nullptr;
    qint64 audioPositionBeforePause = -1;
    Timer *timerRunningBeforePause = nullptr;

    bool autoMode() const;
    bool targetFirst() const;

    void gotoLine(int n);
    void onNextButtonClicked();
    void onSoundComplete();
    void onAutoTimerForTargetFirstInitialPauseComplete();
    void onAutoTimerForTargetFirstSecondaryPauseComplete();
    void onAutoTimerForNativeFirstInitialPauseComplete();
    void onAutoTimerForNativeFirstSecondaryPauseComplete();
    void onToggleChanged();
    void killAnyRunningTimersAndSounds();
    void onPauseMenuClose(ParolinoEvent &event);
    void pause();
    void unpause();
    // Forgets what pause() saved: a line chosen in the pause menu replaces it.
    void clearPauseState() override;
    void dispose() override;
    int currentLine() const override { return lineNum; }
    void enterLine(int index) override;

    // Touches, forwarded by the layout. A screen that is not the active one
    // ignores them.
    Q_INVOKABLE void onShowAndNextLineButtonPressed();
    Q_INVOKABLE void onTargetSwitchPressed();
    Q_INVOKABLE void onAutoSwitchPressed();
    Q_INVOKABLE void onPauseClicked();

    void onCreationComplete() override;

private:
    // Flips a switch and starts the current line again under the new setting.
    template <typename Switch>
    void flipAndRestart(Switch *toggle);
    void setLineText(LineDisplay *line, const QString &html);
    QString firstText() const;
    QString secondText() const;
    QList<Timer *> timers() const;
    void requireSetUp() const;
};

} // namespace parolino
