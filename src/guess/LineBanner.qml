import QtQuick
import Parolino

// A framed line of fitted text over top_line_display, filling its place.
// Takes no touch.
TopLineDisplay {
    id: display

    property alias textColor: area.color

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight
    textArea: area

    Drawing {
        id: frame
        anchors.fill: parent
        folder: "img/guess_the_next_line"
        name: "top_line_display"
    }

    // Inside the frame's white field.
    ScaleTextArea {
        id: area
        objectName: "textArea"
        x: display.width * 0.045
        y: display.height * 0.17
        width: display.width * 0.91
        height: display.height * 0.66
    }
}
