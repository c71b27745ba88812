#pragma once

#include "widgets/linepausemenu.h"
#include "widgets/pausescoredisplay.h"

#include <QPointer>

namespace parolino {

class GuessTheNextLineComponent;

// The Guess the Next Line pause menu: the percentage of right picks, the
// best streak and the given line's number, filled once when it opens. A line
// chosen in the list starts its round at once, under the menu; Resume then
// plays that line's audio.
class GuessPauseMenu : public LinePauseMenu
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parolino::PauseScoreDisplay *scoreDisplay MEMBER scoreDisplay)
    Q_PROPERTY(parolino::PauseScoreDisplay *numCorrectDisplay MEMBER numCorrectDisplay)

public:
    static inline const QString IN_A_ROW = QStringLiteral(" in a row");

    using LinePauseMenu::LinePauseMenu;

    QPointer<GuessTheNextLineComponent> ownerCasted;
    bool lineNumWasChanged = false;
    PauseScoreDisplay *scoreDisplay = nullptr;
    PauseScoreDisplay *numCorrectDisplay = nullptr;

    void onCreationComplete() override;
    void onLineNumChanged(int index) override;
    void onResumeClicked() override;
};

} // namespace parolino
