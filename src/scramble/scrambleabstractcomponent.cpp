/*
 * Plays one line at a time: its target text is cut into chunks, buttons are made for them, and
 * presses are judged against the original order. gotoLine writes the target text into the bottom
 * text area, whose change signal leads to createButtons, which is empty here and left to
 * subclasses. A press travels through onButtonPressed and onWordSelected to correct or incorrect.
 * wordsCorrectThisRound is both the count of placed chunks and the index of the next expected one.
 * Old buttons have to be removed before a new line is entered.
 */
#include "scramble/scrambleabstractcomponent.h"
#include "app/parolino.h"
#include "app/parolinoview.h"
#include "core/gameerror.h"
#include "glossary/plutils.h"
#include "platform/audio.h"
#include "stories/storylines.h"
#include "widgets/lineaudio.h"
#include "widgets/linetext.h"
#include "widgets/abstractpausemenu.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>

namespace parolino {

ScrambleAbstractComponent::ScrambleAbstractComponent(QQuickItem *parent) : GameComponent(parent)
{
    setState(SINGLE);
}

ScrambleAbstractComponent::~ScrambleAbstractComponent()
{
    stopAudio();
}

void ScrambleAbstractComponent::onCreationComplete()
{
    GameComponent::onCreationComplete();
    setLineText(topLine, QString());
    setLineText(bottomLine, QString());
    gotoLine(0);
}

void ScrambleAbstractComponent::setLineText(LineDisplay *line, const QString &html)
{
    if (line && line->textArea)
        line->textArea->setText(html);
}

// Counts empty parts too, unlike wordChunks: "hola " gives 2 here but a single chunk there, and an
// empty text gives 1.
int ScrambleAbstractComponent::storedParts(const QString &targetText)
{
    return int(targetText.split(QLatin1Char(' ')).size());
}

QStringList ScrambleAbstractComponent::wordChunks(const QString &plainText)
{
    static const QRegularExpression separators(QStringLiteral("[ \\r\\n]+"));
    return plainText.split(separators, Qt::SkipEmptyParts);
}

void ScrambleAbstractComponent::stopAudio()
{
    if (audio)
        audio->stop();
}

void ScrambleAbstractComponent::gotoLine(int n)
{
    const int count = lineCount();
    if (n < 0 || n >= count)
        return;
    const StoryScript &script = *context->movieData;
    // Empty positions are passed over; past the last line there is nothing
    // to enter.
    n = storylines::nextPlayable(script, n);
    if (n < 0)
        return;
    // Skip rule: a line of one part is passed over. Past the story's end
    // there is nothing to enter, so a run of such lines that ends the story
    // ends it on its last line, played as it stands.
    for (int after = storylines::playableAfter(script, n); after >= 0 && storedParts(script[n].targetText) < 2;
         after = storylines::playableAfter(script, n))
        n = after;

    if (nextLineButton)
        nextLineButton->setVisible(storylines::playableAfter(script, n) >= 0);
    stopAudio();
    setLineNum(n);
    numWordsThisRound = 0;

    const MovieLine &line = script[n];
    setLineText(topLine, line.nativeText);
    if (bottomLine && bottomLine->textArea) {
        // The listener has to be connected before the target text is set below, or no chunks would
        // be extracted. Dropping the old connection first keeps it to one listener even if the
        // previous line's never fired.
        disconnect(m_textChangedListener);
        m_textChangedListener = connect(bottomLine->textArea, &ScaleTextArea::textChanged, this,
                                        [this] { onLowerTextChangedToNewLine(); });
    }
    // Word extraction runs inside this assignment.
    setLineText(bottomLine, line.targetText);

    if (movieImageDisplay) {
        if (!line.imageOverride)
            movieImageDisplay->setSource(context->imageURLBase + QString::number(n + 1) + IMG_EXT);
        else if (*line.imageOverride == -1)
            movieImageDisplay->setSource(QString());
        else
            movieImageDisplay->setSource(context->imageURLBase + QString::number(*line.imageOverride) + IMG_EXT);
    }

    if (context->hasAudio) {
        if (!audio)
            audio = createLineAudio();
        audio->load(n);
    }
}

// The buttons go first because onLowerTextChangedToNewLine builds a new set only while group 1 is
// empty. gotoLine sets the line number again, as the skip rule may land on a later line.
void ScrambleAbstractComponent::enterLine(int index)
{
    setLineNum(index);
    removeAllButtons();
    gotoLine(index);
}

void ScrambleAbstractComponent::onLowerTextChangedToNewLine()
{
    if (buttonGroup1 && buttonsOf(buttonGroup1).isEmpty() && bottomLine && bottomLine->textArea) {
        const QString plain = bottomLine->textArea->text();
        if (!plain.isEmpty()) {
            wordsInOriginalOrder = wordChunks(plain);
            createButtons(wordsInOriginalOrder);
            // Clearing the area changes its text again; a nested call then finds the buttons in
            // place and only disconnects the listener. Words that correct places later no longer
            // come through here.
            bottomLine->textArea->setText(QString());
        }
    }
    disconnect(m_textChangedListener);
}

QStringList ScrambleAbstractComponent::shuffledSpacedCopy(const QStringList &chunks)
{
    QList<QString> copy;
    copy.reserve(chunks.size());
    for (const QString &chunk : chunks)
        copy.append(LineText::spaced(chunk));
    return PLUtils::shuffleArray(copy);
}

QStringList ScrambleAbstractComponent::startRound(const QStringList &chunks)
{
    wordsCorrectThisRound = 0;
    numWordsThisRound = int(chunks.size());
    return shuffledSpacedCopy(chunks);
}

// The limits are exclusive: a width of 1500 takes entry 1, and 500 takes entry 3.
int ScrambleAbstractComponent::buttonFontSizeFor(int screenWidth) const
{
    if (screenWidth > 1500)
        return buttonFontSizes[0];
    if (screenWidth > 1000)
        return buttonFontSizes[1];
    if (screenWidth > 500)
        return buttonFontSizes[2];
    return buttonFontSizes[3];
}

void ScrambleAbstractComponent::adjustButtonFontSize(ScrambleButton *button) const
{
    if (button && context)
        button->setFontSize(buttonFontSizeFor(context->screenSize().width()));
}

// Returns null when the layout has no such group, while a failure to build the button throws. The
// QML component is created on first use and kept for later buttons.
ScrambleButton *ScrambleAbstractComponent::makeButton(const QString &chunk, QQuickItem *group, int player)
{
    if (!group)
        return nullptr;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        throw GameError("word buttons need the layout's engine");
    if (!m_buttonComponent)
        m_buttonComponent = std::make_unique<QQmlComponent>(engine, QUrl(BUTTON_FILE));
    QObject *object = m_buttonComponent->beginCreate(qmlContext(this));
    auto *button = qobject_cast<ScrambleButton *>(object);
    if (!button) {
        delete object;
        throw GameError("the word button could not be made");
    }
    // C++ ownership keeps the JavaScript garbage collector from deleting the button. As a QObject
    // child it goes with its group, unless removeButtons deletes it earlier.
    QQmlEngine::setObjectOwnership(button, QQmlEngine::CppOwnership);
    button->setParent(group);
    button->setParentItem(group);
    button->player = player;
    button->setForeignLabel(chunk);
    m_buttonComponent->completeCreate();
    connect(button, &ScrambleButton::pressed, this, &ScrambleAbstractComponent::onButtonPressed);
    return button;
}

void ScrambleAbstractComponent::onButtonPressed(ScrambleButton *button)
{
    QPointer<ScrambleButton> pressed(button);
    ParolinoView::handleTouch(this, [this, pressed] {
        if (pressed)
            onWordSelected(pressed);
    });
}

QList<ScrambleButton *> ScrambleAbstractComponent::buttonsOf(const QQuickItem *group)
{
    QList<ScrambleButton *> buttons;
    if (!group)
        return buttons;
    for (QQuickItem *child : group->childItems())
        if (auto *button = qobject_cast<ScrambleButton *>(child))
            buttons.append(button);
    return buttons;
}

void ScrambleAbstractComponent::removeButtons(QQuickItem *group)
{
    for (ScrambleButton *button : buttonsOf(group)) {
        // Unparenting takes effect at once while deletion waits for the event loop, so buttonsOf
        // sees the group as empty right away and a new line can fill it. The loop runs over its
        // own list, which this does not disturb.
        button->setParentItem(nullptr);
        // The press that led here may still be on its way out of the button.
        button->deleteLater();
    }
}

// Compares text, not button identity, so with "the" twice in a line either button fits either
// place. Both sides have passed through LineText::spaced: a chunk "por_favor" is matched as "por
// favor".
void ScrambleAbstractComponent::onWordSelected(ScrambleButton *button)
{
    // A press after the line is complete has nothing to be judged against.
    if (!button || wordsCorrectThisRound >= wordsInOriginalOrder.size())
        return;
    const QString expected = LineText::spaced(wordsInOriginalOrder.at(wordsCorrectThisRound));
    if (expected == button->label())
        correct(button);
    else
        incorrect(button);
}

void ScrambleAbstractComponent::correct(ScrambleButton *button)
{
    // Buttons tried wrongly for this word are disabled; they have to open again because one of
    // them may hold the next word.
    resetIncorrectButtons();
    button->setStatus(ScrambleButton::CORRECT);

    if (bottomLine && bottomLine->textArea) {
        QString placed = bottomLine->textArea->text();
        if (!placed.isEmpty())
            placed += QLatin1Char(' ');
        placed += button->label();
        // The line is read as HTML: a chunk's "<" or "&" stays text.
        bottomLine->textArea->setText(placed.toHtmlEscaped());
    }

    // The note and the test for the last chunk both use the count before it is raised: with 5
    // chunks the final press sees 4, takes the note at index 4 and starts the line audio, since 4
    // + 1 is 5.
    playNote();

    if (context->hasAudio && wordsCorrectThisRound + 1 == numWordsThisRound && audio)
        audio->play(0, false);
    ++wordsCorrectThisRound;
}

void ScrambleAbstractComponent::playNote()
{
    // Lines of 2 to 20 chunks have a melody of as many notes; every other
    // count (21 or more, or a line whose text gave a single chunk) dings.
    const QList<Effect *> *melody =
        numWordsThisRound >= 2 && numWordsThisRound < 21
            ? context->melody(QStringLiteral("sting") + QString::number(numWordsThisRound))
            : nullptr;
    // A line of 5 chunks looks up "sting5". If there is no melody, or it is shorter than the line,
    // the press gets the ding instead.
    Effect *note = melody && wordsCorrectThisRound < melody->size() ? melody->at(wordsCorrectThisRound)
                                                                    : context->simpleDingSound;
    if (note)
        note->play();
}

void ScrambleAbstractComponent::incorrect(ScrambleButton *button)
{
    button->setStatus(ScrambleButton::INCORRECT);
}

void ScrambleAbstractComponent::resetIncorrectButtons()
{
    for (ScrambleButton *button : getCurrentWordButtons()) {
        if (button->status() == ScrambleButton::INCORRECT)
            button->setStatus(ScrambleButton::NORMAL);
        else if (button->status() == ScrambleButton::FREEZE_INCORRECT)
            button->setStatus(ScrambleButton::FREEZE);
    }
}

QList<ScrambleButton *> ScrambleAbstractComponent::getCurrentWordButtons() const
{
    return buttonsOf(buttonGroup1);
}

QList<ScrambleButton *> ScrambleAbstractComponent::getCurrentWordButtonsSingle(int player) const
{
    return player == PLAYER1 ? buttonsOf(buttonGroup1) : QList<ScrambleButton *>();
}

void ScrambleAbstractComponent::removeAllButtons()
{
    removeButtons(buttonGroup1);
}

// The check comes before the removal, so the last line keeps its buttons. Empty positions from
// lineNum + 1 on are passed over by gotoLine.
void ScrambleAbstractComponent::nextButtonClicked()
{
    // The story's last line has no next one to go to.
    if (lineCount() == 0 || storylines::playableAfter(*context->movieData, lineNum) < 0)
        return;
    removeAllButtons();
    gotoLine(lineNum + 1);
}

void ScrambleAbstractComponent::openPauseMenu(const QString &qmlFile)
{
    AbstractPauseMenu::openOver(this, qmlFile);
}

void ScrambleAbstractComponent::onPauseMenuClose(ParolinoEvent &event)
{
    AbstractPauseMenu::removeFromOwner(event.target());
}

void ScrambleAbstractComponent::onNextLinePressed()
{
    ParolinoView::handleTouch(this, [this] { nextButtonClicked(); });
}

void ScrambleAbstractComponent::onPausePressed()
{
    ParolinoView::handleTouch(this, [this] { onPauseClicked(); });
}

} // namespace parolino
