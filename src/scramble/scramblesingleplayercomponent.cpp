#include "scramble/scramblesingleplayercomponent.h"
#include "app/parolino.h"
#include "core/gameerror.h"
#include "glossary/glosstables.h"
#include "platform/audio.h"
#include "widgets/abstractpausemenu.h"
#include "widgets/streaklabel.h"

#include <QColor>

namespace parolino {

namespace {

// Fades a glow onto an element that declares the glow properties
// (glowed, glowDuration, glowColor, glowRadius).
void startGlowTween(QQuickItem *element, QRgb colour, double alpha, double blur, double seconds)
{
    if (!element)
        return;
    QColor c = QColor::fromRgb(colour);
    c.setAlphaF(float(alpha));
    element->setProperty("glowDuration", int(seconds * 1000));
    element->setProperty("glowColor", c);
    element->setProperty("glowRadius", blur);
    element->setProperty("glowed", true);
}

// Hidden until 2 in a row; grows in at every 20.
const StreakLabel kStreak(QStringLiteral(" in a row!"), 1, 20, 0.01);

void startStreakGlow(QQuickItem *label)
{
    startGlowTween(label, 0xCCCCCC, 1.0, 5.0, 0.3);
}

} // namespace

ScrambleSinglePlayerComponent::ScrambleSinglePlayerComponent(QQuickItem *parent) : ScrambleAbstractComponent(parent)
{
    buttonFontSizes = {35, 32, 20, 14};
}

void ScrambleSinglePlayerComponent::onCreationComplete()
{
    ScrambleAbstractComponent::onCreationComplete();
    if (glossArea)
        PLUtils::imgOut = glossArea->imageArea;
    startStreakGlow(inARowLabel);
    setCurrentInARow(0);
    metaKey = MasterImageGloss().getMetaKey();
}

void ScrambleSinglePlayerComponent::createButtons(const QStringList &chunks)
{
    const bool latin = context->usesLatinAlphabet;
    for (const QString &chunk : startRound(chunks)) {
        ScrambleButton *button = makeButton(chunk, buttonGroup1, PLAYER1);
        if (!button)
            continue;
        adjustButtonFontSize(button);
        button->setMinimumWidth(buttonGroup1->width() / 6);
        button->setMinimumHeight(buttonGroup1->height() / 6);
        // Stripped first, lower-cased second.
        const QString key = (latin ? PLUtils::stripToWord(chunk) : PLUtils::stripToWordNonLatin(chunk)).toLower();
        button->translatedLabel = PLUtils::txtGloss ? PLUtils::txtGloss->value(key) : QString();
    }
}

void ScrambleSinglePlayerComponent::correct(ScrambleButton *button)
{
    ScrambleAbstractComponent::correct(button);
    removeGloss();
    if (wordsCorrectThisRound == numWordsThisRound)
        roundComplete();
    ++totalCorrect;
    setCurrentInARow(m_currentInARow + 1);
}

void ScrambleSinglePlayerComponent::incorrect(ScrambleButton *button)
{
    ScrambleAbstractComponent::incorrect(button);
    removeGloss();
    if (context->audioMicroRuurpSound)
        context->audioMicroRuurpSound->play();
    gloss(button);
    ++totalIncorrect;
    setCurrentInARow(0);
}

void ScrambleSinglePlayerComponent::removeGloss()
{
    if (!glossArea)
        return;
    // Straight through the labels: their font size and shadow stay.
    if (glossArea->topLabel)
        glossArea->topLabel->setProperty("text", QString());
    if (glossArea->bottomLabel)
        glossArea->bottomLabel->setProperty("text", QString());
    if (glossArea->imageArea)
        glossArea->imageArea->setProperty("source", QUrl());
    emit glossArea->textsChanged();
}

void ScrambleSinglePlayerComponent::gloss(ScrambleButton *button)
{
    if (!glossArea || !button)
        return;
    const QString glossText = button->translatedLabel;
    if (glossText.isEmpty() || !context->movieData || lineNum >= lineCount())
        return;
    if (!context->movieData->at(lineNum).nativeText.contains(glossText))
        return;

    const QString lower = glossText.toLower();
    if (PLUtils::imgGloss && PLUtils::imgGloss->contains(lower)) {
        glossArea->setState(GlossArea::IMAGE_GLOSS);
        // The same form as the glossary's own picture output.
        QString name = PLUtils::imgGloss->value(lower);
        if (name.isEmpty())
            name = glossText;
        if (glossArea->imageArea)
            glossArea->imageArea->setProperty("source", QUrl(PLUtils::IMG_BASE_PATH + name.toLower() + QStringLiteral(".jpg")));
        if (metaKey && metaKey->value(glossText) == QLatin1String("1")) {
            glossArea->setImageLabelText(QString(button->translationSource).remove(QLatin1Char(',')));
            return;
        }
    }
    glossArea->setState(GlossArea::TEXT_GLOSS);
    glossArea->setTopText(button->translationSource);
    glossArea->setBottomText(glossText);
}

void ScrambleSinglePlayerComponent::setCurrentInARow(int n)
{
    m_currentInARow = n;
    if (kStreak.show(inARowLabel, n)) {
        emit inARowLabelGrow();
        startStreakGlow(inARowLabel);
    }
    emit currentInARowChanged();
}

void ScrambleSinglePlayerComponent::onPauseClicked()
{
    openPauseMenu(PAUSE_MENU_FILE);
    if (glossArea)
        glossArea->setVisible(false);
    if (scoreDisplay)
        scoreDisplay->setVisible(false);
}

void ScrambleSinglePlayerComponent::onPauseMenuClose(ParolinoEvent &event)
{
    ScrambleAbstractComponent::onPauseMenuClose(event);
    for (QQuickItem *item : {static_cast<QQuickItem *>(topLine), static_cast<QQuickItem *>(bottomLine),
                             static_cast<QQuickItem *>(glossArea), scoreDisplay})
        if (item)
            item->setVisible(true);
}

} // namespace parolino
