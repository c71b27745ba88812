import QtQuick
import Qt5Compat.GraphicalEffects
import Parolino

// The Scramble screen at the design size of 960 x 640, stretched to the
// screen. "single": one button set, the gloss panel, the streak label and
// the pause button; "multi": two button sets side by side and the players'
// score boxes. The game component finds the controls by their names.
Item {
    id: board

    // The game component that owns the board; its state is the board's.
    required property Item game

    state: game.state

    DesignCanvas {
        id: design

        Drawing {
            anchors.fill: parent
            folder: "img/scrambled"
            name: "background_orig"
        }

        LineFrame {
            objectName: "topLine"
            x: 16; y: 12
            width: 700; height: 88
        }

        LineFrame {
            objectName: "bottomLine"
            x: 16; y: 104
            width: 700; height: 88
        }

        SceneFrame {
            objectName: "movieImageDisplay"
            x: 732; y: 12
            width: 212; height: 167
        }

        Flow {
            id: group1
            objectName: "buttonGroup1"
            x: 24; y: 206
            width: 692; height: 340
            spacing: 9
        }

        Flow {
            id: group2
            objectName: "buttonGroup2"
            x: 517; y: 206
            width: 427; height: 320
            spacing: 7
            visible: false
        }

        GlossPanel {
            id: gloss
            objectName: "glossArea"
            x: 734; y: 192
            width: 208; height: 239
        }

        ScaleTextArea {
            id: streak
            objectName: "inARowLabel"
            // The glow a tween fades in.
            property bool glowed: false
            property int glowDuration: 0
            property color glowColor: "transparent"
            property real glowRadius: 0
            property real glowLevel: glowed ? 1 : 0
            Behavior on glowLevel { NumberAnimation { duration: streak.glowDuration } }

            x: 732; y: 444
            width: 212; height: 52
            color: 0x9B4126
            visible: false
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

        NumberAnimation {
            id: grow
            target: streak
            properties: "scale"
            from: 0.01
            to: 1
            duration: 800
            easing.type: Easing.OutBack
        }

        Connections {
            target: board.game
            ignoreUnknownSignals: true
            function onInARowLabelGrow() { grow.restart() }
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
            x: 206; y: 560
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
            x: 24; y: 540
            width: 160; height: 71
            playerNum: 1
            visible: false
        }

        PlayerScoreBox {
            id: score2
            objectName: "player2ScoreDisplay"
            x: 776; y: 540
            width: 160; height: 71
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

    states: [
        State { name: "single" },
        State {
            name: "multi"
            PropertyChanges { target: group1; x: 16; width: 427; height: 320; spacing: 7 }
            PropertyChanges { target: group2; visible: true }
            PropertyChanges { target: gloss; visible: false }
            PropertyChanges { target: streak; visible: false }
            PropertyChanges { target: singlePause; visible: false }
            PropertyChanges { target: multiPause; visible: true }
            PropertyChanges { target: score1; visible: true }
            PropertyChanges { target: score2; visible: true }
            PropertyChanges { target: next; x: 382 }
        }
    ]
}
