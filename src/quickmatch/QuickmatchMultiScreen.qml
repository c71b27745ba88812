import QtQuick
import QtQuick.Controls.Basic
import Parolino

// The two-player Quickmatch screen.
QuickmatchMultiplayerView {
    id: view

    active: StackView.status === StackView.Active

    QuickmatchMultiplayerComponent {
        id: game
        objectName: "quickmatchComponent"
        anchors.fill: parent

        QuickmatchBoard { game: game }
    }
}
