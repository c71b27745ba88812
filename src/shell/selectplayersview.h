#pragma once

#include "app/parolinoview.h"

namespace parolino {

// The player-count screen: pushes the one-player or two-player screen of the
// mode that the home screen chose.
class SelectPlayersView : public ParolinoView
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SelectPlayersView(QQuickItem *parent = nullptr);

    // Both throw "unrecognized mode selection" unless the mode to load is
    // Scramble or Quickmatch.
    void onOnePlayerSelected();
    void onTwoPlayersSelected();
};

// The player-count screen's content: the home background and the two
// controls.
class SelectPlayerComponent : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *background MEMBER background)
    Q_PROPERTY(QQuickItem *onePlayer MEMBER onePlayer)
    Q_PROPERTY(QQuickItem *twoPlayers MEMBER twoPlayers)

public:
    explicit SelectPlayerComponent(QQuickItem *parent = nullptr);

    Parolino *context = nullptr;
    QQuickItem *background = nullptr;
    QQuickItem *onePlayer = nullptr;
    QQuickItem *twoPlayers = nullptr;

    void onCreationComplete();

    Q_INVOKABLE void onOnePlayerPressed();
    Q_INVOKABLE void onTwoPlayersPressed();

protected:
    void componentComplete() override;

private:
    SelectPlayersView *ownerView() const;
};

// A story screen that nothing opens; its content is its layout alone.
class SelectStoryView : public ParolinoView
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SelectStoryView(QQuickItem *parent = nullptr);
};

} // namespace parolino
