import QtQuick
import QtQuick.Controls.Basic
import Parolino

// The one-player Scramble screen: the game over the whole screen.
ScrambleSinglePlayerView {
    active: StackView.status === StackView.Active

    ScrambleSinglePlayfield {
        objectName: "scrambleComponent"
        anchors.fill: parent
    }
}
