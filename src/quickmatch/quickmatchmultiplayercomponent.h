#pragma once

#include "quickmatch/abstractquickmatchcomponent.h"

namespace parolino {

// Two players on one device pick the answer fields with their selector
// buttons or keys: player 1 (purple) with O and L, player 2 (teal) with Q
// and A, for the top and the bottom field. Scores go below zero.
class QuickmatchMultiplayerComponent : public AbstractQuickmatchComponent
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit QuickmatchMultiplayerComponent(QQuickItem *parent = nullptr);

    void onCreationComplete() override;
    void correct(int field, int player);
    void newSet() override;
    void freezeSelectors() override;
    void unfreezeSelectors() override;
    void onPauseClicked() override;
    void onPauseMenuClose(ParolinoEvent &event) override;

    // The four selector buttons are shown and take touches: picks count.
    bool selectorsTakePicks() const;
    // A key went down; true when it was one of the players' keys and counted.
    bool onKeyDown(int key);

    // Touches on the selector buttons, forwarded by the layout.
    Q_INVOKABLE void onP1Line0Selected();
    Q_INVOKABLE void onP1Line1Selected();
    Q_INVOKABLE void onP2Line0Selected();
    Q_INVOKABLE void onP2Line1Selected();

protected:
    void onPreinitialize();
    void flClicked(int field, int player);
    void incorrect(int field, int player);
    void removeDistractors(int field) override;

private:
    QList<QQuickItem *> selectors() const;
    PlayerScoreDisplay *scoreOf(int player) const;
    void setSelectorsTakeTouches(bool takes);
    void setSelectorsVisible(bool visible);

    bool m_frozen = false;
};

} // namespace parolino
