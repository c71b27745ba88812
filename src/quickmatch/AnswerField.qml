import QtQuick
import Parolino

// An answer field: its text over the line_selector plate. The field takes
// the touches on it as one unit; its children take none.
LineSelector {
    id: field

    implicitWidth: plate.implicitWidth
    implicitHeight: plate.implicitHeight
    textArea: area

    Drawing {
        id: plate
        anchors.fill: parent
        folder: "img/quickmatch/single"
        name: "line_selector"
    }

    ScaleTextArea {
        id: area
        objectName: "textArea"
        x: field.width * 0.035
        y: field.height * 0.15
        width: field.width * 0.93
        height: field.height * 0.7
    }
}
