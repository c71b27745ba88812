import QtQuick
import Parolino

// The native-line box: the line to match over the line_display frame.
LineDisplayText {
    id: box

    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight
    textArea: area

    Drawing {
        id: frame
        anchors.fill: parent
        folder: "img/quickmatch"
        name: "line_display"
    }

    ScaleTextArea {
        id: area
        objectName: "textArea"
        x: box.width * 0.04
        y: box.height * 0.15
        width: box.width * 0.92
        height: box.height * 0.7
    }
}
