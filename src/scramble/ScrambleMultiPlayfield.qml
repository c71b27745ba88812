import QtQuick
import Parolino

// Two-player Scramble: the board in its "multi" state.
ScrambleMultiPlayerComponent {
    id: game

    states: [State { name: "single" }, State { name: "multi" }]

    ScrambleBoard {
        anchors.fill: parent
        game: game
    }
}
