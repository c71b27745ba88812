#include "reference/referencecomponent.h"
#include "widgets/abstractpausemenu.h"
#include "core/gameerror.h"
#include "app/parolino.h"
#include "app/parolinoview.h"
#include "reference/referenceswitches.h"
#include "widgets/linetext.h"
#include "widgets/lineaudio.h"
#include "widgets/scaletextarea.h"
#include "platform/timer.h"
#include "stories/storylines.h"

namespace parolino {

namespace {
const QString kPauseMenuFile = QStringLiteral("reference/ReferencePauseOverlay.qml");
} // namespace

ReferenceComponent::ReferenceComponent(QQuickItem *parent) : GameComponent(parent) {}

ReferenceComponent::~ReferenceComponent()
{
    // Nothing may reach a screen that is gone: its channel ends silently and
    // its timers with it.
    dispose();
}

void ReferenceComponent::onCreationComplete()
{
    // The switches stand at Auto mode and target-first order before the first
    // line is entered, whatever order the layout completes in.
    if (autoSwitch)
        autoSwitch->onCreationComplete();
    if (targetSwitch)
        targetSwitch->onCreationComplete();

    takeContext();
    setLineText(topLine, QString());
    setLineText(bottomLine, QString());
    audio = createLineAudio();
    connect(audio, &LineAudio::completed, this, [this] { guard([this] { onSoundComplete(); }); });

    auto make = [this](int delay, void (ReferenceComponent::*handler)()) {
        return context->createTimer(delay, 1, this, [this, handler] { (this->*handler)(); });
    };
    autoTimerForTargetFirstInitialPause =
        make(TARGET_FIRST_INITIAL_PAUSE, &ReferenceComponent::onAutoTimerForTargetFirstInitialPauseComplete);
    autoTimerForTargetFirstSecondaryPause =
        make(TARGET_FIRST_SECONDARY_PAUSE, &ReferenceComponent::onAutoTimerForTargetFirstSecondaryPauseComplete);
    autoTimerForNativeFirstInitialPause =
        make(NATIVE_FIRST_INITIAL_PAUSE, &ReferenceComponent::onAutoTimerForNativeFirstInitialPauseComplete);
    autoTimerForNativeFirstSecondaryPause =
        make(NATIVE_FIRST_SECONDARY_PAUSE, &ReferenceComponent::onAutoTimerForNativeFirstSecondaryPauseComplete);

    gotoLine(0);
}

QList<Timer *> ReferenceComponent::timers() const
{
    // The order in which pause() looks for the running one.
    QList<Timer *> list;
    for (Timer *t : {autoTimerForTargetFirstInitialPause, autoTimerForTargetFirstSecondaryPause,
                     autoTimerForNativeFirstInitialPause, autoTimerForNativeFirstSecondaryPause})
        if (t)
            list.append(t);
    return list;
}

bool ReferenceComponent::autoMode() const
{
    return autoSwitch && autoSwitch->autoSelected();
}

bool ReferenceComponent::targetFirst() const
{
    return targetSwitch && targetSwitch->targetLanguageSelected();
}

void ReferenceComponent::setLineText(LineDisplay *line, const QString &html)
{
    if (line && line->textArea)
        line->textArea->setText(html);
}

QString ReferenceComponent::firstText() const
{
    const MovieLine &line = context->movieData->at(lineNum);
    return targetFirst() ? LineText::spaced(line.targetText) : LineText::cleaned(line.nativeText);
}

QString ReferenceComponent::secondText() const
{
    const MovieLine &line = context->movieData->at(lineNum);
    return targetFirst() ? LineText::cleaned(line.nativeText) : LineText::spaced(line.targetText);
}

void ReferenceComponent::gotoLine(int n)
{
    if (autoMode())
        killAnyRunningTimersAndSounds();
    if (n < 0 || n >= lineCount())
        return;
    // An empty position stands for the next line; past the last line there
    // is nothing to enter.
    n = storylines::nextPlayable(*context->movieData, n);
    if (n < 0)
        return;
    requireSetUp();
    setLineNum(n);
    audio->load(n);

    setLineText(topLine, firstText());
    if (targetFirst()) {
        // In Manual mode nothing listens for the end.
        audio->play(0, autoMode());
    } else if (autoMode()) {
        autoTimerForNativeFirstInitialPause->start();
    }

    if (showAndNextLineButton)
        showAndNextLineButton->setState(ShowVSNextLineButton::SHOW);
    setLineText(bottomLine, QString());
    bottomLineShowing = false;
}

void ReferenceComponent::onNextButtonClicked()
{
    if (autoMode())
        killAnyRunningTimersAndSounds();
    if (bottomLineShowing) {
        gotoLine(lineNum + 1);
        return;
    }
    // No line to reveal when the script holds none.
    if (lineCount() == 0 || !storylines::playable(*context->movieData, lineNum))
        return;
    if (showAndNextLineButton)
        showAndNextLineButton->setState(ShowVSNextLineButton::NEXT);
    setLineText(bottomLine, secondText());
    bottomLineShowing = true;
}

void ReferenceComponent::onSoundComplete()
{
    if (!autoMode())
        return;
    if (targetFirst())
        autoTimerForTargetFirstInitialPause->start();
    else
        autoTimerForNativeFirstSecondaryPause->start();
}

void ReferenceComponent::onAutoTimerForTargetFirstInitialPauseComplete()
{
    onNextButtonClicked();
    autoTimerForTargetFirstSecondaryPause->start();
}

void ReferenceComponent::onAutoTimerForTargetFirstSecondaryPauseComplete()
{
    gotoLine(lineNum + 1);
}

void ReferenceComponent::onAutoTimerForNativeFirstInitialPauseComplete()
{
    onNextButtonClicked();
    audio->play(0);
}

void ReferenceComponent::onAutoTimerForNativeFirstSecondaryPauseComplete()
{
    gotoLine(lineNum + 1);
}

void ReferenceComponent::onToggleChanged()
{
    killAnyRunningTimersAndSounds();
    gotoLine(lineNum);
}

void ReferenceComponent::killAnyRunningTimersAndSounds()
{
    if (audio)
        audio->stop();
    for (Timer *t : timers())
        if (t->running())
            t->stop();
}

void ReferenceComponent::onShowAndNextLineButtonPressed()
{
    ParolinoView::handleTouch(this, [this] { onNextButtonClicked(); });
}

template <typename Switch>
void ReferenceComponent::flipAndRestart(Switch *toggle)
{
    if (!toggle)
        return;
    ParolinoView::handleTouch(this, [this, toggle] {
        toggle->flipSetting();
        onToggleChanged();
    });
}

void ReferenceComponent::onTargetSwitchPressed()
{
    flipAndRestart(targetSwitch);
}

void ReferenceComponent::onAutoSwitchPressed()
{
    flipAndRestart(autoSwitch);
}

void ReferenceComponent::onPauseClicked()
{
    ParolinoView::handleTouch(this, [this] {
        AbstractPauseMenu::openOver(this, kPauseMenuFile);
        pause();
    });
}

void ReferenceComponent::onPauseMenuClose(ParolinoEvent &event)
{
    AbstractPauseMenu::removeFromOwner(event.target());
    unpause();
}

void ReferenceComponent::pause()
{
    requireSetUp();
    // Only the current line's own audio, still playing, is worth resuming;
    // an ended or stopped line saves nothing.
    audioPositionBeforePause = audio->pausedPosition();
    audio->stop();
    timerRunningBeforePause = nullptr;
    for (Timer *t : timers()) {
        if (t->running()) {
            t->stop();
            timerRunningBeforePause = t;
            break;
        }
    }
}

void ReferenceComponent::unpause()
{
    requireSetUp();
    if (audioPositionBeforePause != -1)
        audio->play(audioPositionBeforePause);
    if (timerRunningBeforePause)
        timerRunningBeforePause->start();
    clearPauseState();
}

void ReferenceComponent::clearPauseState()
{
    audioPositionBeforePause = -1;
    timerRunningBeforePause = nullptr;
}

void ReferenceComponent::requireSetUp() const
{
    // A screen whose creation failed has no audio and no timers.
    if (!audio)
        throw GameError("the screen was never set up");
}

void ReferenceComponent::dispose()
{
    killAnyRunningTimersAndSounds();
}

void ReferenceComponent::enterLine(int index)
{
    setLineNum(index);
    gotoLine(index);
}

} // namespace parolino
