#pragma once

#include "widgets/scaletextarea.h"

#include <QQuickItem>

namespace parolino {

// A score box: a number kept here and shown in a fitted text area.
class QuickmatchScoreBox : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int score READ score WRITE setScore NOTIFY scoreChanged)

public:
    explicit QuickmatchScoreBox(QQuickItem *parent = nullptr);

    int score() const { return m_score; }
    void setScore(int score);

signals:
    void scoreChanged();
    void controlsChanged();

protected:
    // What a written score becomes.
    virtual int accepted(int score) const { return score; }
    void setLabel(ScaleTextArea *label);
    ScaleTextArea *label() const { return m_label; }

private:
    void show();

    ScaleTextArea *m_label = nullptr;
    int m_score = 0;
};

// The one-player score box: never below zero.
class ScoreDisplay : public QuickmatchScoreBox
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::ScaleTextArea *scoreTextArea READ scoreTextArea WRITE setLabel NOTIFY controlsChanged)

public:
    using QuickmatchScoreBox::QuickmatchScoreBox;
    ScaleTextArea *scoreTextArea() const { return label(); }

protected:
    int accepted(int score) const override { return score < 0 ? 0 : score; }
};

// A two-player score box: goes below zero, with a minus sign.
class PlayerScoreDisplay : public QuickmatchScoreBox
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(parolino::ScaleTextArea *scoreLabel READ scoreLabel WRITE setLabel NOTIFY controlsChanged)

public:
    using QuickmatchScoreBox::QuickmatchScoreBox;
    ScaleTextArea *scoreLabel() const { return label(); }
};

// Player 1's score box (purple).
class ScoreDisplayPurple : public PlayerScoreDisplay
{
    Q_OBJECT
    QML_ELEMENT

public:
    using PlayerScoreDisplay::PlayerScoreDisplay;
};

// Player 2's score box (teal).
class ScoreDisplayTeal : public PlayerScoreDisplay
{
    Q_OBJECT
    QML_ELEMENT

public:
    using PlayerScoreDisplay::PlayerScoreDisplay;
};

} // namespace parolino
