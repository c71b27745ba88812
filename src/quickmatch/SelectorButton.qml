import QtQuick
import Parolino

// A player's selector for one answer field, with the key that does the same.
Drawing {
    id: button

    property string key
    property bool badgeOnLeft: false

    folder: "img/quickmatch/multi"
    touchEnabled: true

    Rectangle {
        width: button.width * 0.4
        height: width
        radius: width / 2
        x: button.badgeOnLeft ? -width * 0.2 : button.width - width * 0.8
        y: button.height - height * 0.8
        color: "#FFF6E6"
        border.color: "#4B1B0F"
        border.width: Math.max(1, width * 0.07)

        Text {
            anchors.centerIn: parent
            text: button.key
            font.family: "Quicksand"
            font.bold: true
            font.pixelSize: parent.height * 0.62
            color: "#4B1B0F"
        }
    }
}
