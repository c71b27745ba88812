/*
 * Runs one answer field: it puts a target line into the text area, remembers whether that line is
 * the one to match, and turns a wrong pick into red native text. A line comes in through
 * setTextToNewLine, which clears the previous pick, and onSelected records the next one. A touch
 * does no more than emit pressed, so the judging is left to the listener.
 */
#include "quickmatch/lineselector.h"
#include "core/gameerror.h"
#include "app/parolino.h"
#include "quickmatch/abstractquickmatchcomponent.h"
#include "widgets/linetext.h"

#include <QMouseEvent>

namespace parolino {

LineSelector::LineSelector(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void LineSelector::componentComplete()
{
    QQuickItem::componentComplete();
    context = Parolino::instance();
    // The nearest game component above the field is taken. Without one, setTextToNewLine marks no
    // line as correct.
    for (QQuickItem *p = parentItem(); p && !quickMatchComponent; p = p->parentItem())
        quickMatchComponent = qobject_cast<AbstractQuickmatchComponent *>(p);
}

void LineSelector::show(const QString &html)
{
    if (textArea)
        textArea->setText(html);
}

void LineSelector::setText(const QString &text)
{
    // A field that shows a wrong pick's native text must show a line that
    // happens to have the same target text too.
    if (text == m_text && !m_areaOverwritten)
        return;
    m_text = text;
    m_areaOverwritten = false;
    show(text);
    emit textChanged();
}

QString LineSelector::offeredText(const QString &target)
{
    return LineText::spaced(target).remove(QStringLiteral("<font color='#0000aa'>")).remove(QStringLiteral("</font>"));
}

void LineSelector::setLineNum(int n)
{
    m_lineNum = n;
    wasSelected = false;
}

void LineSelector::setTextToNewLine(int n)
{
    setLineNum(n);
    // The colour goes back before the -1 case returns, so a blanked field loses the red of a wrong
    // pick too.
    if (textArea)
        textArea->setColor(AbstractQuickmatchComponent::DEFAULT_COLOR);
    if (n == -1) {
        setText(QString());
        return;
    }
    const StoryScriptPtr script = context ? context->movieData : nullptr;
    if (!script || n < 0 || n >= script->size())
        throw GameError("line out of the story");
    setText(offeredText(script->at(n).targetText));
    // Decided once, as the line comes in: a later change of currentLineNum does not alter it.
    isCorrect = quickMatchComponent && n == quickMatchComponent->currentLineNum;
}

void LineSelector::onSelected()
{
    if (!isCorrect && textArea) {
        const StoryScriptPtr script = context ? context->movieData : nullptr;
        if (!script || m_lineNum < 0 || m_lineNum >= script->size())
            throw GameError("line out of the story");
        textArea->setColor(AbstractQuickmatchComponent::INCORRECT_COLOR);
        // This goes round setText, so text() still gives the target line on offer.
        show(LineText::cleaned(script->at(m_lineNum).nativeText));
        m_areaOverwritten = true;
    }
    wasSelected = true;
}

void LineSelector::setTakesTouches(bool takes)
{
    if (m_takesTouches == takes)
        return;
    m_takesTouches = takes;
    setAcceptedMouseButtons(takes ? Qt::LeftButton : Qt::NoButton);
    emit takesTouchesChanged();
}

void LineSelector::mousePressEvent(QMouseEvent *event)
{
    if (!m_takesTouches) {
        // An ignored press can go on to an item beneath the field.
        event->ignore();
        return;
    }
    event->accept();
    emit pressed();
}

} // namespace parolino
