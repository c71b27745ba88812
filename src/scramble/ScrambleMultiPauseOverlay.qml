import QtQuick
import Parolino

// The two-player Scramble pause menu: the shared pause layout.
ScrambledMultiPauseMenu {
    id: menu

    lineNumButton: layout.lineNumButton
    maxLine: layout.maxLine
    spinnerList: layout.spinnerList

    LinePauseLayout {
        id: layout
        menu: menu
    }
}
