import QtQuick
import QtQuick.Controls.Basic
import Parolino

// The one-player Quickmatch screen.
QuickmatchSinglePlayerView {
    id: view

    active: StackView.status === StackView.Active

    QuickmatchSinglePlayerComponent {
        id: game
        objectName: "quickmatchComponent"
        anchors.fill: parent

        QuickmatchBoard { game: game }
    }
}
