import QtQuick
import Parolino

// The Quickmatch board, laid out at the 960 x 640 design size. The game
// finds its controls by name and scales them to the screen once, when it is
// made; the backdrop fills the screen as it is. The board's view state is
// the game's: "SingleNoPic" for one player, "Multi" for two.
Item {
    id: board

    required property AbstractQuickmatchComponent game

    anchors.fill: parent
    state: game.state

    Drawing {
        anchors.fill: parent
        folder: "img/quickmatch"
        name: "backdrop"
    }

    NativeLineBox {
        objectName: "lineDisplayText"
        x: 40; y: 110
        width: 880; height: 130
    }

    AnswerField {
        id: topField
        objectName: "topLineSelector"
        x: 30; y: 262
        width: 900; height: 100
    }

    AnswerField {
        id: bottomField
        objectName: "bottomLineSelector"
        x: 30; y: 382
        width: 900; height: 100
    }

    SingleScoreBox {
        id: singleScore
        objectName: "scoreDisplaySingle"
        x: 30; y: 12
        width: 150; height: 88
        visible: false
    }

    TealScoreBox {
        id: tealScore
        objectName: "scoreDisplayTeal"
        x: 24; y: 12
        width: 150; height: 88
        visible: false
    }

    PurpleScoreBox {
        id: purpleScore
        objectName: "scoreDisplayPurple"
        x: 786; y: 12
        width: 150; height: 88
        visible: false
    }

    // Player 2 (teal) sits left with Q and A, player 1 (purple) right with O and L.
    SelectorButton {
        id: p2Top
        objectName: "p2Selector0"
        x: 24; y: 267
        width: 90; height: 90
        name: "teal_selector"
        key: "Q"
        badgeOnLeft: true
        visible: false
        onPressed: board.game.onP2Line0Selected()
    }

    SelectorButton {
        id: p2Bottom
        objectName: "p2Selector1"
        x: 24; y: 387
        width: 90; height: 90
        name: "teal_selector"
        key: "A"
        badgeOnLeft: true
        visible: false
        onPressed: board.game.onP2Line1Selected()
    }

    SelectorButton {
        id: p1Top
        objectName: "p1Selector0"
        x: 846; y: 267
        width: 90; height: 90
        name: "purple_selector"
        key: "O"
        visible: false
        onPressed: board.game.onP1Line0Selected()
    }

    SelectorButton {
        id: p1Bottom
        objectName: "p1Selector1"
        x: 846; y: 387
        width: 90; height: 90
        name: "purple_selector"
        key: "L"
        visible: false
        onPressed: board.game.onP1Line1Selected()
    }

    Drawing {
        id: menuButton
        objectName: "menuButton"
        x: 760; y: 14
        width: 180; height: 80
        folder: "img/picture_it"
        name: "menu_button"
        touchEnabled: true
        onPressed: board.game.onMenuButtonPressed()
    }

    Drawing {
        id: nextLineButton
        objectName: "nextLineButton"
        x: 335; y: 530
        width: 290; height: 92
        folder: "img/scrambled"
        name: "next_line"
        touchEnabled: true
        onPressed: board.game.onNextLineButtonPressed()
    }

    states: [
        State {
            name: "SingleNoPic"
            PropertyChanges { target: singleScore; visible: true }
        },
        State {
            name: "Multi"
            PropertyChanges { target: tealScore; visible: true }
            PropertyChanges { target: purpleScore; visible: true }
            PropertyChanges { target: p1Top; visible: true }
            PropertyChanges { target: p1Bottom; visible: true }
            PropertyChanges { target: p2Top; visible: true }
            PropertyChanges { target: p2Bottom; visible: true }
            PropertyChanges { target: topField; x: 126; width: 708 }
            PropertyChanges { target: bottomField; x: 126; width: 708 }
            PropertyChanges { target: menuButton; x: 200; y: 545; width: 190; height: 84 }
            PropertyChanges { target: nextLineButton; x: 437; y: 539 }
        }
    ]
}
