#pragma once

#include "widgets/scaletextarea.h"

#include <QQuickItem>

namespace parolino {

class ParolinoEvent;
class ScrambleAbstractComponent;

// One player's score box of two-player Scramble: "Player N" over the score.
// It follows its player's score event on the game component that holds it.
class MultiScoreDisplay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::ScaleTextArea *playerNumLabel MEMBER playerNumLabel NOTIFY controlsChanged)
    Q_PROPERTY(parolino::ScaleTextArea *scoreLabel MEMBER scoreLabel NOTIFY controlsChanged)
    Q_PROPERTY(int playerNum READ playerNum WRITE setPlayerNum NOTIFY playerNumChanged)
    Q_PROPERTY(int score READ score WRITE setScore NOTIFY scoreChanged)

public:
    explicit MultiScoreDisplay(QQuickItem *parent = nullptr);

    ScaleTextArea *playerNumLabel = nullptr;
    ScaleTextArea *scoreLabel = nullptr;
    bool listenersRegistered = false;

    int playerNum() const { return m_playerNum; }
    void setPlayerNum(int number);
    // Parsed back from the label; 0 when it holds no number.
    int score() const;
    void setScore(int score);

    // Listens for its player's score event; throws for a player other than 1 or 2.
    void registerListeners();
    void onP1CorrectChanged(ParolinoEvent &event);
    void onP2CorrectChanged(ParolinoEvent &event);

signals:
    void controlsChanged();
    void playerNumChanged();
    void scoreChanged();

protected:
    void componentComplete() override;

private:
    ScrambleAbstractComponent *game() const;

    int m_playerNum = -1;
};

} // namespace parolino
