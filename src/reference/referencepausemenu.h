#pragma once

#include "widgets/linepausemenu.h"

namespace parolino {

// The Reference screen's pause menu: a line chosen in the list starts at
// once, under the menu.
class ReferencePauseMenu : public LinePauseMenu
{
    Q_OBJECT
    QML_ELEMENT

public:
    using LinePauseMenu::LinePauseMenu;
};

} // namespace parolino
