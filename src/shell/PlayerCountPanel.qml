import QtQuick
import Parolino

// The two player-count controls side by side over the home background, laid
// out at 960 x 640 and scaled evenly to the screen.
SelectPlayerComponent {
    id: panel

    background: backdrop
    onePlayer: onePlayerDrawing
    twoPlayers: twoPlayersDrawing

    clip: true

    Drawing {
        id: backdrop
        objectName: "background"
        folder: "img"
        name: "home_background"
        width: Math.max(panel.width, panel.height * 1.5)
        height: width / 1.5
        anchors.centerIn: parent
    }

    DesignCanvas {
        id: controls
        keepAspect: true

        Drawing {
            id: onePlayerDrawing
            objectName: "onePlayer"
            name: "one_player"
            x: 136.5; y: 206
            width: 285; height: 228
            touchEnabled: true
            onPressed: panel.onOnePlayerPressed()
        }
        Drawing {
            id: twoPlayersDrawing
            objectName: "twoPlayers"
            name: "two_players"
            x: 511.5; y: 206
            width: 312; height: 228
            touchEnabled: true
            onPressed: panel.onTwoPlayersPressed()
        }
    }
}
