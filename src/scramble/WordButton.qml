import QtQuick
import QtQuick.Window
import Parolino

// A word button: the chunk on a tinted face. The colours and whether it
// takes presses come from its status; after CORRECT the face fades out over
// 500 ms and the button keeps its place in its set, hidden.
ScrambleButton {
    id: button

    // The font size is in screen pixels; the board is drawn at 640 rows.
    readonly property real designFontSize: fontSize * 640 / Math.max(1, Window.height > 0 ? Window.height : 640)
    readonly property real padding: designFontSize * 0.55
    readonly property color chrome: Qt.rgba(((chromeColor >> 16) & 255) / 255, ((chromeColor >> 8) & 255) / 255,
                                            (chromeColor & 255) / 255, 1)

    width: Math.max(minimumWidth, label.implicitWidth + 2 * padding)
    height: {
        const wanted = Math.max(minimumHeight, label.implicitHeight + padding)
        return maximumHeight > 0 ? Math.min(maximumHeight, wanted) : wanted
    }

    Item {
        id: face
        objectName: "face"
        anchors.fill: parent
        visible: !button.faded

        // An opaque base keeps the label legible over any backdrop.
        Rectangle {
            anchors.fill: parent
            radius: height * 0.22
            color: "#FFFDF8"
        }

        Rectangle {
            anchors.fill: parent
            radius: height * 0.22
            border.color: Qt.darker(button.chrome, 1.6)
            border.width: Math.max(1, button.height * 0.04)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(button.chrome.r, button.chrome.g, button.chrome.b, button.fillAlphaTop) }
                GradientStop { position: 1; color: Qt.rgba(button.chrome.r, button.chrome.g, button.chrome.b, button.fillAlphaBottom) }
            }
        }

        Text {
            id: label
            objectName: "label"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, button.width - button.padding)
            text: button.label
            textFormat: Text.PlainText
            font.family: "Open Sans"
            font.bold: true
            font.pixelSize: Math.max(1, button.designFontSize)
            color: "#2B1A10"
            elide: Text.ElideRight
        }
    }

    NumberAnimation {
        id: fade
        target: face
        property: "opacity"
        from: 1
        to: 0
        duration: 500
        onFinished: button.onFadeComplete()
    }

    onFadingChanged: if (fading) fade.restart()
}
