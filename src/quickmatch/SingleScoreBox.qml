import QtQuick
import Parolino

// The one-player score box.
ScoreDisplay {
    implicitWidth: 192.616
    implicitHeight: 112.544
    scoreTextArea: face.label

    ScoreBoxFace { id: face; name: "score_display" }
}
