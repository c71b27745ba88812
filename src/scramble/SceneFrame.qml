import QtQuick
import Parolino

// The scene picture inside image_border; the frame stays when there is no picture.
MovieImageDisplay {
    id: display

    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight
    image: picture
    textArea: glossText

    Drawing {
        id: frame
        anchors.fill: parent
        folder: "img/scrambled"
        name: "image_border"
    }

    Image {
        id: picture
        objectName: "image"
        x: display.width * 0.07
        y: display.height * 0.08
        width: display.width * 0.86
        height: display.height * 0.84
        fillMode: Image.PreserveAspectFit
    }

    ScaleTextArea {
        id: glossText
        objectName: "textArea"
        x: display.width * 0.07
        y: display.height * 0.6
        width: display.width * 0.86
        height: display.height * 0.32
        visible: false
    }

    states: [
        State { name: "Movie" },
        State {
            name: "Gloss"
            PropertyChanges { target: glossText; visible: true }
        }
    ]
}
