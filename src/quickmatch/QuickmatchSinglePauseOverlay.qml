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
            // Beside "/N", clear of the page's corner art.
            x: 755; y: 652
            width: 205; height: 66
        }
    }
}
