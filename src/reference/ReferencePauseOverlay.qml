import QtQuick
import Parolino

// The Reference pause menu: the shared pause layout, no score plates.
ReferencePauseMenu {
    id: menu

    lineNumButton: layout.lineNumButton
    maxLine: layout.maxLine
    spinnerList: layout.spinnerList

    LinePauseLayout {
        id: layout
        menu: menu
    }
}
