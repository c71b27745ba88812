#include "widgets/linedisplay.h"

#include <QMouseEvent>

namespace parolino {

LineDisplay::LineDisplay(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
}

void LineDisplay::componentComplete()
{
    QQuickItem::componentComplete();
    onCreationComplete();
}

void LineDisplay::onMouseDown(QMouseEvent *event)
{
    event->accept();
}

void LineDisplay::onMouseclick(QMouseEvent *event)
{
    event->accept();
}

} // namespace parolino
