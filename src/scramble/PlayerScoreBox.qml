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
        x: box.width * 0.16
        y: box.height * 0.12
        width: box.width * 0.68
        height: box.height * 0.26
        color: 0x4B1B0F
    }

    ScaleTextArea {
        id: score
        objectName: "scoreLabel"
        x: box.width * 0.2
        y: box.height * 0.37
        width: box.width * 0.6
        height: box.height * 0.52
        color: 0x333399
    }
}
