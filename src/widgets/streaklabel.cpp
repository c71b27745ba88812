#include "widgets/streaklabel.h"
#include "widgets/linetext.h"
#include "widgets/scaletextarea.h"

namespace parolino {

StreakLabel::StreakLabel(QString suffix, int hiddenUpTo, int popEvery, double popScale)
    : m_suffix(std::move(suffix)), m_hiddenUpTo(hiddenUpTo), m_popEvery(popEvery), m_popScale(popScale)
{
}

QString StreakLabel::text(int count) const
{
    return LineText::centred(QString::number(count) + m_suffix);
}

bool StreakLabel::show(ScaleTextArea *label, int count) const
{
    if (!label)
        return false;
    label->setText(text(count));
    if (count <= m_hiddenUpTo) {
        hide(label);
        return false;
    }
    return popIn(label, count);
}

bool StreakLabel::popIn(ScaleTextArea *label, int count) const
{
    if (!label || count % m_popEvery != 0)
        return false;
    label->setVisible(true);
    label->setScale(m_popScale);
    return true;
}

void StreakLabel::hide(ScaleTextArea *label) const
{
    if (label)
        label->setVisible(false);
}

} // namespace parolino
