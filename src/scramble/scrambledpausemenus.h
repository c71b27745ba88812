#pragma once

#include "widgets/linepausemenu.h"
#include "widgets/pausescoredisplay.h"

#include <QPointer>

namespace parolino {

class ScrambleAbstractComponent;
class ScrambleMultiPlayerComponent;
class ScrambleSinglePlayerComponent;

// What both Scramble pause menus add to the line pause menu: player 1's
// button set is hidden while the menu is shown, and shown again once the
// menu has closed.
class ScrambledPauseMenu : public LinePauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base class")

public:
    using LinePauseMenu::LinePauseMenu;

    void onCreationComplete() override;
    void onResumeClicked() override;

protected:
    ScrambleAbstractComponent *game() const;
};

// One player: the points plate and the percentage plate.
class ScrambledSinglePauseMenu : public ScrambledPauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::PauseScoreDisplay *scoreDisplay MEMBER scoreDisplay)
    Q_PROPERTY(parolino::PauseScoreDisplay *numCorrectDisplay MEMBER numCorrectDisplay)

public:
    using ScrambledPauseMenu::ScrambledPauseMenu;

    QPointer<ScrambleSinglePlayerComponent> ownerCasted;
    PauseScoreDisplay *scoreDisplay = nullptr;
    PauseScoreDisplay *numCorrectDisplay = nullptr;

    // Right presses less wrong ones, never below 0.
    static int points(int correct, int incorrect);

    void onCreationComplete() override;
};

class ScrambledMultiPauseMenu : public ScrambledPauseMenu
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ScrambledPauseMenu::ScrambledPauseMenu;

    QPointer<ScrambleMultiPlayerComponent> ownerCasted;

    void onCreationComplete() override;
};

} // namespace parolino
