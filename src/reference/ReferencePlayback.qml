import QtQuick
import Parolino

// Layout of the Reference playback, drawn at 960 x 640 and stretched to the
// screen. The pause menu opens over the whole component.
ReferenceComponent {
    id: playback

    topLine: topFrame
    bottomLine: bottomFrame
    showAndNextLineButton: showNext
    targetSwitch: languageToggle
    autoSwitch: modeToggle
    menuButton: pauseButton

    Rectangle {
        anchors.fill: parent
        color: "#FFB873"
    }

    DesignCanvas {
        id: design

        Drawing {
            anchors.fill: parent
            folder: "img/scrambled"
            name: "background_full"
        }

        LineFrame {
            id: topFrame
            objectName: "topLine"
            x: 50; y: 118
            width: 860; height: 136
        }

        LineFrame {
            id: bottomFrame
            objectName: "bottomLine"
            x: 50; y: 278
            width: 860; height: 136
        }

        ModeToggle {
            id: modeToggle
            objectName: "autoSwitch"
            x: 40; y: 492
            width: 190; height: 86

            MouseArea {
                anchors.fill: parent
                onPressed: playback.onAutoSwitchPressed()
            }
        }

        LanguageToggle {
            id: languageToggle
            objectName: "targetSwitch"
            x: 250; y: 492
            width: 190; height: 86

            MouseArea {
                anchors.fill: parent
                onPressed: playback.onTargetSwitchPressed()
            }
        }

        RevealButton {
            id: showNext
            objectName: "showAndNextLineButton"
            x: 590; y: 478
            width: 330; height: 105

            MouseArea {
                anchors.fill: parent
                onPressed: playback.onShowAndNextLineButtonPressed()
            }
        }

        Drawing {
            id: pauseButton
            objectName: "menuButton"
            x: 770; y: 16
            width: 168; height: 82
            folder: "img/guess_the_next_line"
            name: "menu_button"
            touchEnabled: true
            onPressed: playback.onPauseClicked()
        }
    }
}
