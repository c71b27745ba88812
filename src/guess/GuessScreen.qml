import QtQuick
import QtQuick.Controls.Basic
import Parolino

// The Guess the Next Line screen: one game component over the whole screen.
GuessTheNextLineView {
    id: view

    active: StackView.status === StackView.Active

    GuessPlayfield {
        objectName: "guessComponent"
        anchors.fill: parent
    }
}
