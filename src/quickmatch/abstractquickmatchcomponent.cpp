#include "quickmatch/abstractquickmatchcomponent.h"
#include "app/parolino.h"
#include "widgets/linetext.h"
#include "widgets/abstractpausemenu.h"
#include "platform/timer.h"
#include "stories/storylines.h"

#include <QGuiApplication>

namespace parolino {

namespace {
// Random draws per slot before the distractor draw takes the lowest unused
// lines instead; a fair random source never comes near it.
constexpr int kDrawsPerSlot = 1000;
} // namespace

AbstractQuickmatchComponent::AbstractQuickmatchComponent(QQuickItem *parent) : QQuickItem(parent)
{
    setState(SINGLE_NO_PIC);
}

void AbstractQuickmatchComponent::componentComplete()
{
    QQuickItem::componentComplete();
    guard([this] { onCreationComplete(); });
}

void AbstractQuickmatchComponent::onCreationComplete()
{
    context = Parolino::instance();
    if (!context)
        throw GameError("no application object");
    setCurrentLineNum(-1);
    findControls();
    adjustSizes();
    flTimers = {};
    if (!audioPlayer)
        audioPlayer = new LineAudio(context, this);
    connect(context, &Parolino::focusLost, this, &AbstractQuickmatchComponent::onFocusLost, Qt::UniqueConnection);
    l2TextAreas = {topLineSelector, bottomLineSelector};
    for (LineSelector *f : l2TextAreas)
        if (f)
            f->setText(QString());
    PLUtils::txtGloss = context->getTXTGloss();
    newSet();
}

void AbstractQuickmatchComponent::findControls()
{
    // The layout names each control after its field.
    auto take = [this](auto *&control, const char *name) {
        using Control = std::remove_reference_t<decltype(*control)>;
        if (!control)
            control = findChild<Control *>(QLatin1String(name));
    };
    take(lineDisplayText, "lineDisplayText");
    take(topLineSelector, "topLineSelector");
    take(bottomLineSelector, "bottomLineSelector");
    take(menuButton, "menuButton");
    take(nextLineButton, "nextLineButton");
    take(scoreDisplaySingle, "scoreDisplaySingle");
    take(scoreDisplayPurple, "scoreDisplayPurple");
    take(scoreDisplayTeal, "scoreDisplayTeal");
    take(p1Selector0, "p1Selector0");
    take(p1Selector1, "p1Selector1");
    take(p2Selector0, "p2Selector0");
    take(p2Selector1, "p2Selector1");
}

void AbstractQuickmatchComponent::adjustSizes()
{
    QList<QQuickItem *> controls;
    if (state() == SINGLE_NO_PIC)
        controls = {lineDisplayText, topLineSelector, bottomLineSelector, scoreDisplaySingle, menuButton, nextLineButton};
    else if (state() == MULTI)
        controls = {lineDisplayText, topLineSelector, bottomLineSelector, scoreDisplayPurple, scoreDisplayTeal,
                    p1Selector1, p2Selector1, p1Selector0, p2Selector0, menuButton, nextLineButton};
    else
        throw GameError("Unrecognized State");
    for (QQuickItem *control : controls)
        context->adjustComponentSizes(control);
}

int AbstractQuickmatchComponent::lineCount() const
{
    return context && context->movieData ? int(context->movieData->size()) : 0;
}

bool AbstractQuickmatchComponent::cannotPlay() const
{
    return lineCount() == 0 || storylines::playableCount(*context->movieData) == 0;
}

LineSelector *AbstractQuickmatchComponent::field(int n) const
{
    return n >= 0 && n < int(l2TextAreas.size()) ? l2TextAreas[n] : nullptr;
}

void AbstractQuickmatchComponent::setCurrentLineNum(int n)
{
    if (currentLineNum == n)
        return;
    currentLineNum = n;
    emit currentLineNumChanged();
}

void AbstractQuickmatchComponent::retire(Timer *&timer)
{
    // The timer may be the one whose tick is running (a set started from a
    // timer's handler): it falls silent and leaves the component now, and is
    // freed once that tick is over.
    if (!timer)
        return;
    timer->stop();
    QObject::disconnect(timer, nullptr, nullptr, nullptr);
    timer->setParent(nullptr);
    timer->deleteLater();
    timer = nullptr;
}

void AbstractQuickmatchComponent::newSet()
{
    unfreezeSelectors();
    if (initNewFLSetTimer && initNewFLSetTimer->running())
        initNewFLSetTimer->stop();
    for (Timer *t : flTimers)
        if (t)
            t->stop();
    ++roundNum;

    if (cannotPlay()) {
        retire(initNewFLSetTimer);
        if (lineDisplayText && lineDisplayText->textArea)
            lineDisplayText->textArea->setText(LineText::centred(QStringLiteral("This story has no lines to play.")));
        for (LineSelector *f : l2TextAreas)
            if (f)
                f->setText(QString());
        return;
    }

    // The next line that holds one; after the last, the story begins again.
    const StoryScript &script = *context->movieData;
    int next = storylines::nextPlayable(script, currentLineNum + 1);
    if (next < 0)
        next = storylines::nextPlayable(script, 0);
    setCurrentLineNum(next);
    generateNewForeignLineNums();

    if (lineDisplayText && lineDisplayText->textArea)
        lineDisplayText->textArea->setText(
            LineText::centred(LineText::cleaned(context->movieData->at(currentLineNum).nativeText)));
    for (LineSelector *f : l2TextAreas) {
        if (!f)
            continue;
        f->setText(QString());
        f->setVisible(true);
        if (f->textArea)
            f->textArea->setColor(DEFAULT_COLOR);
    }

    // The previous set's start timer is done with: it goes, not just stops.
    retire(initNewFLSetTimer);
    initNewFLSetTimer = context->createTimer(TIME_BETWEEN_FIELD_STARTS, 2, this, {}, [this] { startNewFLSet(); });
    initNewFLSetTimer->start();
}

void AbstractQuickmatchComponent::generateNewForeignLineNums()
{
    const int count = lineCount();
    const StoryScript &script = *context->movieData;
    // A story of fewer lines than a set gives a set of every line once.
    const int size = std::min(NUM_ITEMS, storylines::playableCount(script));
    foreignLineNums.clear();
    foreignLineNums.append(currentLineNum);
    int drawsLeft = kDrawsPerSlot * NUM_ITEMS;
    // Drawn over every position; an empty one is drawn again.
    const auto unused = [this, &script](int line) {
        return storylines::playable(script, line) && !foreignLineNums.contains(line);
    };
    while (foreignLineNums.size() < size)
        foreignLineNums.append(PLUtils::drawLine(count, unused, drawsLeft));
    QList<int> copy = foreignLineNums;
    currentSet = PLUtils::shuffleArray(copy);
}

int AbstractQuickmatchComponent::activeForeignLines() const
{
    int n = 0;
    for (Timer *t : flTimers)
        n += t && t->running();
    return n;
}

void AbstractQuickmatchComponent::startNewFLSet()
{
    const int k = activeForeignLines();
    if (k > 2)
        throw GameError("too many active lines");
    if (k == 2)
        return;
    // The field to start is one whose timer does not run: with field 1's
    // timer running and field 0's stopped, that is field 0, never a second
    // timer beside a running one.
    int n = 0;
    while (n < 2 && flTimers[n] && flTimers[n]->running())
        ++n;
    LineSelector *f = field(n);
    if (!f)
        return;
    f->setTextToNewLine(grabNextFLNum());
    retire(flTimers[n]);
    Timer *timer = context->createTimer(FOREIGN_LINE_DELAY, 0, this, {}, [this, n] { updateFL(n); });
    flTimers[n] = timer;
    timer->start();
}

void AbstractQuickmatchComponent::updateFL(int n)
{
    LineSelector *f = field(n);
    if (!f)
        return;
    f->setTextToNewLine(grabNextFLNum());
    if (f->textArea)
        f->textArea->setColor(DEFAULT_COLOR);
}

int AbstractQuickmatchComponent::grabNextFLNum()
{
    if (currentSet.isEmpty())
        throw GameError("no line set");
    ++lastIndexAssignedInSet;
    if (lastIndexAssignedInSet >= currentSet.size())
        lastIndexAssignedInSet = 0;
    return currentSet[lastIndexAssignedInSet];
}

void AbstractQuickmatchComponent::removeDistractors(int n)
{
    for (int i = 0; i < 2; ++i) {
        Timer *t = flTimers[i];
        if (!t || !t->running())
            continue;
        t->stop();
        if (i != n && field(i))
            field(i)->setVisible(false);
    }
}

void AbstractQuickmatchComponent::pause()
{
    if (initNewFLSetTimer && initNewFLSetTimer->currentCount() < 2)
        initNewFLSetTimer->stop();
    for (Timer *t : flTimers)
        if (t && t->running())
            t->stop();
    freezeSelectors();
}

void AbstractQuickmatchComponent::unpause()
{
    if (initNewFLSetTimer && initNewFLSetTimer->currentCount() < 2)
        initNewFLSetTimer->start();
    for (Timer *t : flTimers)
        if (t && !t->running())
            t->start();
    unfreezeSelectors();
}

void AbstractQuickmatchComponent::onDeactivate()
{
    for (Timer *t : flTimers)
        if (t)
            t->stop();
}

void AbstractQuickmatchComponent::onFocusLost()
{
    guard([this] { onDeactivate(); });
}

void AbstractQuickmatchComponent::onPauseClicked()
{
    pause();
}

void AbstractQuickmatchComponent::openPauseMenu(const QString &qmlFile)
{
    AbstractPauseMenu::openOver(this, qmlFile);
}

void AbstractQuickmatchComponent::onPauseMenuClose(ParolinoEvent &event)
{
    AbstractPauseMenu::removeFromOwner(event.target());
}

void AbstractQuickmatchComponent::onNextButtonClicked()
{
    newSet();
}

bool AbstractQuickmatchComponent::markWrong(int n)
{
    LineSelector *f = field(n);
    Timer *timer = n == 0 || n == 1 ? flTimers[n] : nullptr;
    if (!f || !timer)
        return false;
    timer->reset();
    timer->start();
    f->onSelected();
    if (context->audioMicroRuurpSound)
        context->audioMicroRuurpSound->play();
    return true;
}

void AbstractQuickmatchComponent::markRight(int n)
{
    pause();
    if (LineSelector *f = field(n))
        f->onSelected();
    removeDistractors(n);
    playLineAudio();
}

void AbstractQuickmatchComponent::judgePick(int n, const ScoreBoxOf &scoreBox)
{
    LineSelector *f = field(n);
    if (!f || !f->hasLine() || f->wasSelected)
        return;
    if (f->isCorrect)
        rightPick(n, scoreBox);
    else
        wrongPick(n, scoreBox);
}

void AbstractQuickmatchComponent::rightPick(int n, const ScoreBoxOf &scoreBox)
{
    markRight(n);
    if (QuickmatchScoreBox *box = scoreBox())
        box->setScore(box->score() + CORRECT_BONUS);
}

void AbstractQuickmatchComponent::wrongPick(int n, const ScoreBoxOf &scoreBox)
{
    if (!markWrong(n))
        return;
    if (QuickmatchScoreBox *box = scoreBox())
        box->setScore(box->score() - INCORRECT_PENALTY);
}

void AbstractQuickmatchComponent::playLineAudio()
{
    if (!context->hasAudio || !audioPlayer)
        return;
    // A file that does not load plays nothing and says nothing.
    if (audioPlayer->loadedLine() != currentLineNum)
        audioPlayer->load(currentLineNum);
    audioPlayer->play(0, false);
}

void AbstractQuickmatchComponent::enterLine(int index)
{
    setCurrentLineNum(index - 1);
    newSet();
}

void AbstractQuickmatchComponent::dispose()
{
    // The line audio would otherwise play on over the home screen.
    if (audioPlayer)
        audioPlayer->stop();
    if (initNewFLSetTimer)
        initNewFLSetTimer->stop();
    for (Timer *t : flTimers)
        if (t)
            t->stop();
}

void AbstractQuickmatchComponent::onMenuButtonPressed()
{
    onTouch([this] { onPauseClicked(); });
}

void AbstractQuickmatchComponent::onNextLineButtonPressed()
{
    onTouch([this] { onNextButtonClicked(); });
}

} // namespace parolino
