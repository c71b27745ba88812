import QtQuick
import Parolino

// What every Quickmatch score box shows: a plate with the score over it.
Item {
    id: face

    property string name
    readonly property ScaleTextArea label: area

    anchors.fill: parent

    Drawing {
        anchors.fill: parent
        folder: face.name === "score_display" ? "img/quickmatch/single" : "img/quickmatch/multi"
        name: face.name
    }

    ScaleTextArea {
        id: area
        objectName: "scoreLabel"
        x: face.width * 0.15
        y: face.height * 0.25
        width: face.width * 0.7
        height: face.height * 0.52
    }
}
