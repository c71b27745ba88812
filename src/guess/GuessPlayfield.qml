import QtQuick
import Qt5Compat.GraphicalEffects
import Parolino

// Layout of the Guess the Next Line game, drawn at 960 x 640 and stretched
// to the screen: a side panel with the pause button and the streak; beside
// it the given line, the hint text between its two hint buttons, and the
// three candidate boxes (or the round summary). The pause menu opens over
// the whole component.
GuessTheNextLineComponent {
    id: game

    currentLineArea: givenLine
    translationHintArea: hintLine
    selectionArea0: box0
    selectionArea1: box1
    selectionArea2: box2
    summaryArea0: answerTarget
    summaryArea1: answerNative
    translateHint: translateButton
    nextLineHint: nextLineButton
    inARowLabel: streak

    Rectangle {
        anchors.fill: parent
        color: "#FFB873"
    }

    DesignCanvas {
        id: design

        // The side panel: the backdrop art at its own aspect, its middle kept.
        Item {
            id: sidePanel
            x: 0; y: 0
            width: 196; height: 640
            clip: true

            Drawing {
                height: 640
                width: 640 * intrinsicSize.width / intrinsicSize.height
                x: (sidePanel.width - width) / 2
                folder: "img/guess_the_next_line"
                name: "backdrop"
            }
        }

        Drawing {
            id: pauseButton
            objectName: "menuButton"
            x: 14; y: 12
            width: 168; height: 82
            folder: "img/guess_the_next_line"
            name: "menu_button"
            touchEnabled: true
            onPressed: game.onPauseTouched()
        }

        DropShadow {
            anchors.fill: streak
            source: streak
            visible: streak.visible && streak.shadowLevel > 0
            opacity: streak.shadowLevel
            scale: streak.scale
            color: streak.shadowColor
            radius: streak.shadowBlur * 2
            samples: 1 + 4 * Math.ceil(streak.shadowBlur)
            spread: Math.min(0.9, 1 - 1 / Math.max(1, streak.shadowStrength))
            horizontalOffset: 1.41
            verticalOffset: 1.41
        }

        StreakText {
            id: streak
            objectName: "inARowLabel"
            // The shadow a tween fades in (see startDropShadowTween).
            property bool shadowed: false
            property int shadowDuration: 0
            property color shadowColor: "transparent"
            property real shadowBlur: 0
            property real shadowStrength: 1
            property real shadowLevel: shadowed ? 1 : 0
            Behavior on shadowLevel { NumberAnimation { duration: streak.shadowDuration } }

            x: 10; y: 200
            width: 176; height: 70
            color: 0x7A1E48
        }

        Connections {
            target: game
            function onInARowPopIn(seconds) { streak.popIn(seconds * 1000) }
        }

        Item {
            id: givenBox
            x: 210; y: 14
            width: 736; height: 112
            LineBanner { id: givenLine; objectName: "currentLineArea"; textColor: 0x4B1B0F }
        }

        // The hints beside the text they show.
        TranslateHintButton {
            id: translateButton
            objectName: "translateHint"
            x: 212; y: 134
            width: 89; height: 92
        }

        Item {
            id: hintBox
            x: 309; y: 134
            width: 538; height: 92
            LineBanner { id: hintLine; objectName: "translationHintArea" }
        }

        NextLineHintButton {
            id: nextLineButton
            objectName: "nextLineHint"
            x: 855; y: 135
            width: 91; height: 90
        }

        // The round: three candidate boxes.
        Item {
            id: candidates
            objectName: "candidates"
            x: 210; y: 236
            width: 736; height: 392

            CandidateBox { id: box0; objectName: "selectionArea0"; x: 0; y: 0; width: 736; height: 126 }
            CandidateBox { id: box1; objectName: "selectionArea1"; x: 0; y: 133; width: 736; height: 126 }
            CandidateBox { id: box2; objectName: "selectionArea2"; x: 0; y: 266; width: 736; height: 126 }
        }

        // The round summary: the answer line in both languages, and on.
        Item {
            id: summary
            objectName: "summary"
            x: 210; y: 236
            width: 736; height: 392
            visible: false

            Item {
                y: 0
                width: 736; height: 112
                LineBanner { id: answerTarget; objectName: "summaryArea0"; textColor: 0x4B1B0F }
            }
            Item {
                y: 120
                width: 736; height: 112
                LineBanner { id: answerNative; objectName: "summaryArea1"; textColor: 0x333399 }
            }
            Drawing {
                id: continueButton
                objectName: "summaryContinue"
                x: (736 - width) / 2; y: 258
                width: 280; height: 89
                folder: "img/scrambled"
                name: "next_line"
                touchEnabled: true
                onClicked: game.onSummaryContinueTouched()
            }
        }

        // Declared for a summary with a picture, which no round enters.
        PictureFrame {
            id: imageDisplay
            objectName: "imageDisplay"
            x: 210; y: 236
            width: 736; height: 260
            visible: false
        }
    }

    states: [
        State { name: "default" },
        State {
            name: "summaryNoImage"
            PropertyChanges { target: candidates; visible: false }
            PropertyChanges { target: summary; visible: true }
        },
        State {
            name: "summaryWithImage"
            PropertyChanges { target: candidates; visible: false }
            PropertyChanges { target: summary; visible: true }
            PropertyChanges { target: imageDisplay; visible: true }
        }
    ]
}
