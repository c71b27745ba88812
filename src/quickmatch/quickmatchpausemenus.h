#pragma once

#include "widgets/linepausemenu.h"
#include "widgets/pausescoredisplay.h"

#include <QPointer>

namespace parolino {

class AbstractQuickmatchComponent;

// What both Quickmatch pause menus do: a line chosen in the change-line list
// is only stored in the game, which enters it, with a new line set, when the
// player presses Resume. Resume in "Base" sets the paused set going again.
class QuickmatchPauseMenu : public LinePauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")

public:
    using LinePauseMenu::LinePauseMenu;

    QPointer<AbstractQuickmatchComponent> ownerCasted;

    void onCreationComplete() override;
    // The list shows word joiners as spaces.
    QString rowText(const MovieLine &line) const override;
    void onLineNumChanged(int index) override;
    void onResumeClicked() override;
};

// The one-player pause menu, with the points plate.
class QuickmatchSinglePauseMenu : public QuickmatchPauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::PauseScoreDisplay *scoreDisplay MEMBER scoreDisplay)

public:
    using QuickmatchPauseMenu::QuickmatchPauseMenu;

    PauseScoreDisplay *scoreDisplay = nullptr;

    void onCreationComplete() override;
};

// The two-player pause menu.
class QuickmatchMultiPauseMenu : public QuickmatchPauseMenu
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QuickmatchPauseMenu::QuickmatchPauseMenu;
};

} // namespace parolino
