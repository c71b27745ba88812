import QtQuick
import Parolino

// The one-player Scramble pause menu: the shared pause layout with the
// points plate and the percentage plate.
ScrambledSinglePauseMenu {
    id: menu

    lineNumButton: layout.lineNumButton
    maxLine: layout.maxLine
    spinnerList: layout.spinnerList
    scoreDisplay: pointsPlate
    numCorrectDisplay: percentPlate

    LinePauseLayout {
        id: layout
        menu: menu

        ScorePlate {
            id: pointsPlate
            objectName: "scoreDisplay"
            x: 780; y: 560
            width: 300; height: 85
        }

        ScorePlate {
            id: percentPlate
            objectName: "numCorrectDisplay"
            x: 780; y: 660
            width: 300; height: 85
        }
    }
}
