import QtQuick
import QtQuick.Controls.Basic
import Parolino

// The two-player Scramble screen: the game over the whole screen.
ScrambleMultiPlayerView {
    active: StackView.status === StackView.Active

    ScrambleMultiPlayfield {
        objectName: "scrambleComponent"
        anchors.fill: parent
    }
}
