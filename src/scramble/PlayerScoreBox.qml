import QtQuick
import Parolino

// One player's score box over multi_scoredisplay: "Player N" over the score.
MultiScoreDisplay {
    id: box

    implicitWidth: plate.implicitWidth
    implicitHeight: plate.implicitHeight
    playerNumLabel: playerLabel
    scoreLabel: score

    Drawing {
        id: plate
        anchors.fill: parent
        folder: "img/scrambled"
        name: "multi_scoredisplay"
    }

    ScaleTextArea {
        id: playerLabel
        objectName: "playerNumLabel"
        x: box.width * 0.12
        y: box.height * 0.1
        width: box.width * 0.76
        height: box.height * 0.34
        color: 0x4B1B0F
    }

    ScaleTextArea {
        id: score
        objectName: "scoreLabel"
        x: box.width * 0.2
        y: box.height * 0.46
        width: box.width * 0.6
        height: box.height * 0.42
        color: 0x333399
    }
}
