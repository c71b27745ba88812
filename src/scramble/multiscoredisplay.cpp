#include "scramble/multiscoredisplay.h"
#include "core/gameerror.h"
#include "scramble/scramblemultiplayercomponent.h"
#include "widgets/linetext.h"

namespace parolino {

namespace {
// Centred also when written after the label's first frame.
QString centred(const QString &text)
{
    return LineText::centred(text.toHtmlEscaped());
}
const QString kP1 = QStringLiteral("P1CorrectChanged");
const QString kP2 = QStringLiteral("P2CorrectChanged");
} // namespace

MultiScoreDisplay::MultiScoreDisplay(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void MultiScoreDisplay::componentComplete()
{
    QQuickItem::componentComplete();
    if (playerNumLabel && m_playerNum != -1)
        guard([this] { playerNumLabel->setText(centred(QStringLiteral("Player ") + QString::number(m_playerNum))); });
    guard([this] {
        if (!listenersRegistered)
            registerListeners();
    });
}

ScrambleAbstractComponent *MultiScoreDisplay::game() const
{
    for (QQuickItem *item = parentItem(); item; item = item->parentItem())
        if (auto *component = qobject_cast<ScrambleAbstractComponent *>(item))
            return component;
    return nullptr;
}

void MultiScoreDisplay::setPlayerNum(int number)
{
    m_playerNum = number;
    if (playerNumLabel)
        playerNumLabel->setText(centred(QStringLiteral("Player ") + QString::number(number)));
    emit playerNumChanged();
    // Written from QML too: a player other than 1 or 2 is reported, not thrown.
    if (isComponentComplete() && game())
        guard([this] { registerListeners(); });
}

int MultiScoreDisplay::score() const
{
    return scoreLabel ? scoreLabel->text().trimmed().toInt() : 0;
}

void MultiScoreDisplay::setScore(int score)
{
    if (scoreLabel)
        scoreLabel->setText(centred(QString::number(score)));
    emit scoreChanged();
}

void MultiScoreDisplay::registerListeners()
{
    ScrambleAbstractComponent *component = game();
    if (m_playerNum != 1 && m_playerNum != 2)
        throw GameError("Unrecognized Player Number");
    if (!component)
        return;
    component->events.removeEventListeners(this);
    if (m_playerNum == 1)
        component->events.addEventListener(kP1, this, [this](ParolinoEvent &e) { onP1CorrectChanged(e); });
    else
        component->events.addEventListener(kP2, this, [this](ParolinoEvent &e) { onP2CorrectChanged(e); });
    listenersRegistered = true;
}

void MultiScoreDisplay::onP1CorrectChanged(ParolinoEvent &event)
{
    if (auto *c = qobject_cast<ScrambleMultiPlayerComponent *>(event.target()))
        setScore(c->numCorrectP1());
}

void MultiScoreDisplay::onP2CorrectChanged(ParolinoEvent &event)
{
    if (auto *c = qobject_cast<ScrambleMultiPlayerComponent *>(event.target()))
        setScore(c->numCorrectP2());
}

} // namespace parolino
