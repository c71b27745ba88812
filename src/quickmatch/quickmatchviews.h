#pragma once

#include "app/parolinoview.h"

namespace parolino {

class QuickmatchMultiplayerComponent;

// The one-player Quickmatch screen: one QuickmatchSinglePlayerComponent.
// It has no title; the name it is pushed by tells it apart.
class QuickmatchSinglePlayerView : public ParolinoView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString viewName READ viewName CONSTANT)

public:
    explicit QuickmatchSinglePlayerView(QQuickItem *parent = nullptr);
    QString viewName() const;
};

// The two-player Quickmatch screen: one QuickmatchMultiplayerComponent,
// which takes the players' keys while this screen is the active one.
class QuickmatchMultiplayerView : public ParolinoView
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit QuickmatchMultiplayerView(QQuickItem *parent = nullptr);

    // Presses go to the game; a held key's repeats and releases pick nothing.
    bool onKeyInput(const KeyInput &key) override;
};

} // namespace parolino
