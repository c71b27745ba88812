#include "quickmatch/scoredisplays.h"
#include "core/gameerror.h"
#include "widgets/linetext.h"

namespace parolino {

QuickmatchScoreBox::QuickmatchScoreBox(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void QuickmatchScoreBox::setScore(int score)
{
    m_score = accepted(score);
    show();
    emit scoreChanged();
}

void QuickmatchScoreBox::setLabel(ScaleTextArea *label)
{
    if (m_label == label)
        return;
    m_label = label;
    // The box shows its score from the start.
    show();
    emit controlsChanged();
}

void QuickmatchScoreBox::show()
{
    // A text that cannot be fitted leaves the score itself standing.
    if (m_label)
        guard([this] { m_label->setText(LineText::centred(QString::number(m_score))); });
}

} // namespace parolino
