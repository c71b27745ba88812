import QtQuick
import Parolino

// A candidate box over line_selection_box. A tap anywhere on it reaches the
// box; its children take none.
SelectionArea {
    id: box

    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight
    textArea: area

    Drawing {
        id: frame
        anchors.fill: parent
        folder: "img/guess_the_next_line"
        name: "line_selection_box"
    }

    // Inside the frame's white field.
    ScaleTextArea {
        id: area
        objectName: "textArea"
        x: box.width * 0.05
        y: box.height * 0.15
        width: box.width * 0.9
        height: box.height * 0.7
    }
}
