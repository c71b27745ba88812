import QtQuick
import Parolino

// Player 1's score box.
ScoreDisplayPurple {
    implicitWidth: 197.5
    implicitHeight: 118.5
    scoreLabel: face.label

    ScoreBoxFace { id: face; name: "scoredisplay_purple" }
}
