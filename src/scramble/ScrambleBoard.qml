import QtQuick
import Qt5Compat.GraphicalEffects
import Parolino

// The Scramble screen at the design size of 960 x 640, stretched to the
// screen. "single": one button set, the gloss panel, the streak label and
// the pause button; "multi": two button sets side by side and the players'
// score boxes.
Item {
    id: board

    // The game component that owns the board; its state is the board's.
    required property Item game

    state: game.state

    // The controls, handed to the game before it completes.
    Binding { target: board.game; property: "topLine"; value: topFrame }
    Binding { target: board.game; property: "bottomLine"; value: bottomFrame }
    Binding { target: board.game; property: "movieImageDisplay"; value: scene }
    Binding { target: board.game; property: "buttonGroup1"; value: group1 }
    Binding { target: board.game; property: "buttonGroup2"; value: group2 }
    Binding { target: board.game; property: "nextLineButton"; value: next }
    Binding { target: board.game; property: "scoreDisplay"; value: singlePause }
    Binding { target: board.game; property: "multiPauseButton"; value: multiPause }
    Binding { target: board.game; property: "glossArea"; value: gloss }
    Binding { target: board.game; property: "inARowLabel"; value: streak }
    Binding { target: board.game; property: "player1ScoreDisplay"; value: score1 }
    Binding { target: board.game; property: "player2ScoreDisplay"; value: score2 }

    DesignCanvas {
        id: design

        Drawing {
            anchors.fill: parent
            folder: "img/scrambled"
            name: "background_orig"
        }

        LineFrame {
            id: topFrame
            objectName: "topLine"
            x: 16; y: 12
            width: 700; height: 88
        }

        LineFrame {
            id: bottomFrame
            objectName: "bottomLine"
            x: 16; y: 104
            width: 700; height: 88
        }

        SceneFrame {
            id: scene
            objectName: "movieImageDisplay"
            x: 732; y: 12
            width: 212; height: 167
        }

        // A set whose rows would run past its box is drawn smaller, from the
        // top, so that every button stays on the board.
        Flow {
            id: group1
            objectName: "buttonGroup1"
            x: 24; y: 204
            width: 692; height: 340
            spacing: 9
            transformOrigin: Item.Top
            scale: childrenRect.height > height ? height / childrenRect.height : 1
        }

        Flow {
            id: group2
            objectName: "buttonGroup2"
            x: 517; y: 204
            width: 427; height: 330
            spacing: 7
            visible: false
            transformOrigin: Item.Top
            scale: childrenRect.height > height ? height / childrenRect.height : 1
        }

        StreakText {
            id: streak
            objectName: "inARowLabel"
            // The glow a tween fades in.
            property bool glowed: false
            property int glowDuration: 0
            property color glowColor: "transparent"
            property real glowRadius: 0
            property real glowLevel: glowed ? 1 : 0
            Behavior on glowLevel { NumberAnimation { duration: streak.glowDuration } }

            x: 330; y: 558
            width: 300; height: 64
            color: 0x4B1B0F
        }

        Glow {
            anchors.fill: streak
            source: streak
            scale: streak.scale
            visible: streak.visible && streak.glowLevel > 0
            opacity: streak.glowLevel
            color: streak.glowColor
            radius: streak.glowRadius
            samples: 1 + 2 * Math.ceil(streak.glowRadius)
            spread: 0.4
        }

        Connections {
            target: board.game
            ignoreUnknownSignals: true
            function onInARowLabelGrow() { streak.popIn(800) }
        }

        Drawing {
            id: singlePause
            objectName: "scoreDisplay"
            x: 24; y: 560
            width: 140; height: 68
            folder: "img/guess_the_next_line"
            name: "menu_button"
            touchEnabled: true
            onPressed: board.game.onPausePressed()
        }

        Drawing {
            id: multiPause
            objectName: "multiPauseButton"
            x: 520; y: 560
            width: 140; height: 62
            folder: "img/picture_it"
            name: "menu_button"
            visible: false
            touchEnabled: true
            onPressed: board.game.onPausePressed()
        }

        PlayerScoreBox {
            id: score1
            objectName: "player1ScoreDisplay"
            x: 24; y: 548
            width: 170; height: 75
            playerNum: 1
            visible: false
        }

        PlayerScoreBox {
            id: score2
            objectName: "player2ScoreDisplay"
            x: 766; y: 548
            width: 170; height: 75
            playerNum: 2
            visible: false
        }

        Drawing {
            id: next
            objectName: "nextLineButton"
            x: 742; y: 560
            width: 196; height: 62
            folder: "img/scrambled"
            name: "next_line"
            touchEnabled: true
            onPressed: board.game.onNextLinePressed()
        }
    }

    // The gloss panel sizes its fonts in screen pixels: it stands over the
    // canvas, on the canvas's place for it (734, 192, 208 x 239).
    GlossPanel {
        id: gloss
        objectName: "glossArea"
        x: design.x + 734 * design.xScale
        y: design.y + 192 * design.yScale
        width: 208 * design.xScale
        height: 239 * design.yScale
    }

    states: [
        State { name: "single" },
        State {
            name: "multi"
            PropertyChanges { target: group1; x: 16; width: 427; height: 330; spacing: 7 }
            PropertyChanges { target: group2; visible: true }
            PropertyChanges { target: gloss; visible: false }
            PropertyChanges { target: streak; visible: false }
            PropertyChanges { target: singlePause; visible: false }
            PropertyChanges { target: multiPause; visible: true }
            PropertyChanges { target: score1; visible: true }
            PropertyChanges { target: score2; visible: true }
            PropertyChanges { target: next; x: 300 }
        }
    ]
}
