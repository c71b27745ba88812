#include "widgets/pausescoredisplay.h"
#include "core/gameerror.h"

namespace parolino {

PauseScoreDisplay::PauseScoreDisplay(QQuickItem *parent) : QQuickItem(parent) {}

void PauseScoreDisplay::setScore(int n)
{
    guard([&] {
        if (scoreLabel)
            scoreLabel->setText(QString::number(n) + QStringLiteral(" Points"));
    });
}

} // namespace parolino
