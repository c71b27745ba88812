import QtQuick
import Parolino

// The one-player pause menu: the shared pause layout with the points plate.
QuickmatchSinglePauseMenu {
    id: menu

    lineNumButton: layout.lineNumButton
    maxLine: layout.maxLine
    spinnerList: layout.spinnerList
    scoreDisplay: points

    LinePauseLayout {
        id: layout
        menu: menu

        ScorePlate {
            id: points
            objectName: "scoreDisplay"
            x: 790; y: 642
            width: 280; height: 79
        }
    }
}
