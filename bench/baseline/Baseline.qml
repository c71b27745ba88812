import QtQuick
import QtQuick.Controls.Basic

ApplicationWindow {
    visibility: Window.FullScreen
    visible: true
    color: "#FFB873"

    StackView {
        anchors.fill: parent
        initialItem: Item {
            Repeater {
                model: 17
                Text {
                    required property int index
                    x: 40 + (index % 4) * 220
                    y: 40 + Math.floor(index / 4) * 110
                    font.pixelSize: 28
                    text: "Text box " + (index + 1)
                }
            }
        }
    }
}
