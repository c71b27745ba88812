import QtQuick
import Parolino

// The two-player pause menu: the shared pause layout.
QuickmatchMultiPauseMenu {
    id: menu

    lineNumButton: layout.lineNumButton
    maxLine: layout.maxLine
    spinnerList: layout.spinnerList

    LinePauseLayout {
        id: layout
        menu: menu
    }
}
