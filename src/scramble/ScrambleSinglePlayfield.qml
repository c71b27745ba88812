import QtQuick
import Parolino

// One-player Scramble: the board in its "single" state.
ScrambleSinglePlayerComponent {
    id: game

    states: [State { name: "single" }, State { name: "multi" }]

    ScrambleBoard {
        anchors.fill: parent
        game: game
    }
}
