#include "widgets/linenumbutton.h"
#include "core/gameerror.h"
#include "app/parolinoview.h"

#include <QMouseEvent>
#include <cmath>
#include <cstdint>

namespace parolino {

LineNumButton::LineNumButton(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

int LineNumButton::parseLineNum(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // Cut towards zero, then wrapped to 32 bits.
    const double whole = std::trunc(value);
    const double wrapped = std::fmod(whole, 4294967296.0);
    return int(int32_t(uint32_t(int64_t(wrapped))));
}

int LineNumButton::lineNum() const
{
    return lineNumLabel ? parseLineNum(lineNumLabel->text()) : 0;
}

void LineNumButton::setLineNum(int n)
{
    if (lineNumLabel)
        showLineNum(n);
    else
        m_pendingLineNum = n;
    emit lineNumChanged();
}

void LineNumButton::setLineNumLabel(ScaleTextArea *label)
{
    if (label == lineNumLabel)
        return;
    lineNumLabel = label;
    if (lineNumLabel && m_pendingLineNum) {
        showLineNum(*m_pendingLineNum);
        m_pendingLineNum.reset();
    }
    emit controlsChanged();
}

void LineNumButton::showLineNum(int n)
{
    guard([&] { lineNumLabel->setText(QString::number(n)); });
}

void LineNumButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (ParolinoView::acceptsInput(this))
        emit pressed();
}

} // namespace parolino
