#include "shell/instructionsmenu.h"
#include "core/gameerror.h"
#include "app/parolinoview.h"

namespace parolino {

namespace {
bool shown(const QQuickItem *item)
{
    return item && item->isVisible();
}
} // namespace

InstructionsMenu::InstructionsMenu(QQuickItem *parent) : AbstractPauseMenu(parent) {}

void InstructionsMenu::onCreationComplete()
{
    AbstractPauseMenu::onCreationComplete();
    setScrambled();
}

void InstructionsMenu::showPage(QQuickItem *page, const QString &text)
{
    for (QQuickItem *item : {scrambledBackground, referenceBackground, quickmatchBackground, guessBackground})
        if (item)
            item->setVisible(item == page);
    if (textArea)
        textArea->setProperty("text", text);
}

void InstructionsMenu::setScrambled()
{
    showPage(scrambledBackground, SCRAMBLED_TEXT);
}

void InstructionsMenu::setReference()
{
    showPage(referenceBackground, REFERENCE_TEXT);
}

void InstructionsMenu::setQuickmatch()
{
    showPage(quickmatchBackground, QUICKMATCH_TEXT);
}

void InstructionsMenu::setGuessTheNextLine()
{
    showPage(guessBackground, GUESS_TEXT);
}

void InstructionsMenu::onNextMode()
{
    if (!ParolinoView::acceptsInput(this))
        return;
    if (shown(scrambledBackground))
        setReference();
    else if (shown(referenceBackground))
        setQuickmatch();
    else if (shown(quickmatchBackground))
        setGuessTheNextLine();
    else if (shown(guessBackground))
        setScrambled();
}

} // namespace parolino
