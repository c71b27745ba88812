import QtQuick
import QtQuick.Controls.Basic
import Parolino

// The five stories' titles over the home background.
SelectStoryView {
    id: view

    active: StackView.status === StackView.Active
    clip: true

    Rectangle {
        anchors.fill: parent
        color: "#FFB873"
    }

    Drawing {
        folder: "img"
        name: "home_background"
        width: Math.max(view.width, view.height * 1.5)
        height: width / 1.5
        anchors.centerIn: parent
    }

    DesignCanvas {
        keepAspect: true

        Column {
            anchors.centerIn: parent
            spacing: 28

            Repeater {
                model: ["the_snipe", "a_norman", "at_sea", "minuet", "the_adventures_of_walter_schnaffs"]
                delegate: Drawing {
                    required property string modelData
                    folder: "img/titles"
                    name: modelData
                    height: modelData === "the_adventures_of_walter_schnaffs" ? 104 : 64
                    width: height * intrinsicSize.width / Math.max(1, intrinsicSize.height)
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                }
            }
        }
    }
}
