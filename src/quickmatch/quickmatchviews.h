#pragma once

#include "app/parolinoview.h"

#include <QPointer>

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
    ~QuickmatchMultiplayerView() override;

    void onCreationComplete() override;
    void onViewActivate() override;
    void onViewDeactivate() override;

private:
    QuickmatchMultiplayerComponent *game() const;
    quint64 m_keyListener = 0;
};

} // namespace parolino
