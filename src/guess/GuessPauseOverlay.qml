import QtQuick
import Parolino

// The Guess the Next Line pause menu: the shared pause layout with the
// percentage and best-streak plates; no line count beside the number.
GuessPauseMenu {
    id: menu

    lineNumButton: layout.lineNumButton
    spinnerList: layout.spinnerList
    scoreDisplay: percentPlate
    numCorrectDisplay: bestStreakPlate

    LinePauseLayout {
        id: layout
        menu: menu
        showLineCount: false

        ScorePlate {
            id: percentPlate
            objectName: "scoreDisplay"
            x: 680; y: 598
            width: 300; height: 85
        }

        ScorePlate {
            id: bestStreakPlate
            objectName: "numCorrectDisplay"
            x: 680; y: 698
            width: 300; height: 85
        }
    }
}
