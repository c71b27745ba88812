/*
 * Holds one word chunk with its gloss and turns a status into colour, fill and whether the button
 * can be pressed. setStatus sets the look through applyLook and then emits statusChanged, on which
 * the QML look properties depend. Mouse and touch input both end in the pressed signal; judging
 * the word is left to the receiver.
 */
#include "scramble/scramblebutton.h"
#include "app/parolino.h"
#include "glossary/plutils.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace parolino {

ScrambleButton::ScrambleButton(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

// The gloss is looked up by the lower-cased, stripped chunk. An entry "$house" gives the
// translation "house"; an entry without "$" gives the chunk itself. With no map or no match, both
// gloss fields keep their values and the label is still set.
void ScrambleButton::setForeignLabel(const QString &chunk)
{
    const Parolino *context = Parolino::instance();
    const bool latin = !context || context->usesLatinAlphabet;
    const QString lower = chunk.toLower();
    const QString key = latin ? PLUtils::stripToWord(lower) : PLUtils::stripToWordNonLatin(lower);
    if (PLUtils::txtGloss) {
        const auto entry = PLUtils::txtGloss->constFind(key);
        if (entry != PLUtils::txtGloss->constEnd()) {
            translationSource = chunk;
            translatedLabel = entry->startsWith(QLatin1Char('$')) ? entry->mid(1) : chunk;
        }
    }
    m_foreignLabel = chunk;
    m_label = chunk;
    emit labelChanged();
}

// Sets the fields without emitting statusChanged, so the caller has to do that afterwards.
// Disabling the item is what stops further presses, as Qt Quick delivers no mouse or touch events
// to a disabled item.
void ScrambleButton::applyLook(bool enabled, uint colour, double top, double bottom)
{
    setEnabled(enabled);
    m_chromeColor = colour;
    m_fillAlphaTop = top;
    m_fillAlphaBottom = bottom;
}

void ScrambleButton::setStatus(int status)
{
    m_status = status;
    switch (status) {
    case NORMAL:
        applyLook(true, NORMAL_COLOR, 0.6, 0.4);
        if (m_label != m_foreignLabel) {
            m_label = m_foreignLabel;
            emit labelChanged();
        }
        break;
    case CORRECT:
        applyLook(false, CORRECT_COLOR, 0.6, 0.6);
        // A repeated CORRECT neither restarts a running fade nor repeats a finished one.
        if (!m_fading && !m_faded) {
            m_fading = true;
            emit fadeChanged();
        }
        break;
    case INCORRECT:
        applyLook(false, INCORRECT_COLOR, 0.6, 0.6);
        break;
    case FREEZE:
        applyLook(false, FREEZE_COLOR, 0.6, 0.6);
        break;
    case FREEZE_INCORRECT:
        applyLook(false, FREEZE_I_COLOR, 0.6, 0.6);
        break;
    default:
        // An unknown status is stored and changes nothing of the look.
        break;
    }
    emit statusChanged();
}

void ScrambleButton::onFadeComplete()
{
    if (!m_fading)
        return;
    m_fading = false;
    m_faded = true;
    emit fadeChanged();
}

void ScrambleButton::setFontSize(int size)
{
    if (m_fontSize == size)
        return;
    m_fontSize = size;
    emit sizeLimitsChanged();
}

void ScrambleButton::setMinimumWidth(double width)
{
    m_minimumWidth = width;
    emit sizeLimitsChanged();
}

void ScrambleButton::setMinimumHeight(double height)
{
    m_minimumHeight = height;
    emit sizeLimitsChanged();
}

void ScrambleButton::setMaximumHeight(double height)
{
    m_maximumHeight = height;
    emit sizeLimitsChanged();
}

void ScrambleButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed(this);
}

void ScrambleButton::touchEvent(QTouchEvent *event)
{
    // Every point is this button's own: a finger that lands on it while
    // another finger holds another button is acted on at once.
    bool down = false;
    for (const QEventPoint &point : event->points())
        down = down || point.state() == QEventPoint::Pressed;
    // Accepting the touch keeps Qt from synthesising a mouse press from it, which would emit
    // pressed a second time.
    event->accept();
    if (down)
        emit pressed(this);
}

} // namespace parolino
