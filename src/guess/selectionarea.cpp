/*
 * Implements the candidate box and the plain centred text display. A box keeps a line number and
 * shows that line in the target or the native language; the game reads showingTargetLang to decide
 * whether the box still takes a pick.
 */
#include "guess/selectionarea.h"
#include "app/parolino.h"
#include "widgets/linetext.h"

#include <QMouseEvent>

namespace parolino {

SelectionArea::SelectionArea(QQuickItem *parent) : QQuickItem(parent)
{
    // A Quick item gets no mouse presses until it accepts a button.
    setAcceptedMouseButtons(Qt::LeftButton);
}

void SelectionArea::componentComplete()
{
    QQuickItem::componentComplete();
    // Until this has run, holdsLine() is false and the box stays without text.
    context = Parolino::instance();
}

bool SelectionArea::holdsLine() const
{
    // The checks run left to right, so the story is only asked for its size once it is known to
    // exist.
    return context && context->movieData && m_lineNum >= 0 && m_lineNum < context->movieData->size();
}

void SelectionArea::setLineNum(int index)
{
    m_lineNum = index;
    // A number without a line hides the box; the calls below also undo the red colour and native
    // text of an earlier wrong pick.
    setVisible(holdsLine());
    showTargetLang();
    setColor(DEFAULT_COLOR);
    emit lineNumChanged();
}

void SelectionArea::showTargetLang()
{
    if (!holdsLine()) {
        setText(QString());
        showingTargetLang = false;
        return;
    }
    setText(LineText::spaced(context->movieData->at(m_lineNum).targetText));
    showingTargetLang = true;
}

void SelectionArea::showNativeLang()
{
    setText(holdsLine() ? LineText::cleaned(context->movieData->at(m_lineNum).nativeText) : QString());
    showingTargetLang = false;
}

void SelectionArea::incorrectSelection()
{
    setColor(INCORRECT_COLOR);
    // Flips the language, so a second call would bring the target text back, still in red.
    if (showingTargetLang)
        showNativeLang();
    else
        showTargetLang();
}

void SelectionArea::resetColor()
{
    setColor(DEFAULT_COLOR);
}

void SelectionArea::setColor(uint color)
{
    if (textArea)
        textArea->setColor(color);
}

QString SelectionArea::text() const
{
    return textArea ? textArea->text() : QString();
}

void SelectionArea::setText(const QString &html)
{
    // Centred as a paragraph: the area centres only the text it shows first.
    if (textArea)
        textArea->setText(LineText::centred(html));
}

void SelectionArea::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes this item receive the matching release.
    event->accept();
}

void SelectionArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Letting go outside the box cancels the click.
    if (contains(event->position()))
        emit clicked();
}

QString TopLineDisplay::text() const
{
    return textArea ? textArea->text() : QString();
}

void TopLineDisplay::setText(const QString &html)
{
    if (textArea)
        textArea->setText(LineText::centred(html));
}

} // namespace parolino
