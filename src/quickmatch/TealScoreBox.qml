import QtQuick
import Parolino

// Player 2's score box.
ScoreDisplayTeal {
    implicitWidth: 197.334
    implicitHeight: 112.545
    scoreLabel: face.label

    ScoreBoxFace { id: face; name: "scoredisplay_teal" }
}
