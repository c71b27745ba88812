import QtQuick
import Parolino

// Layout shared by the game screens' pause menus: the page drawing kept at
// its aspect over a warm backdrop, controls in the page's own coordinates.
// "Base" shows the line-number plate, "/N", Main Menu, Change Line and
// Resume; "ChangeLineNum" shows the change-line list. A mode's score plates
// go in as children, placed on the page in page units.
Item {
    id: layout

    required property LinePauseMenu menu
    // "/N" beside the line number.
    property bool showLineCount: true
    readonly property alias lineNumButton: lineNumPlate
    readonly property alias maxLine: maxLineArea
    readonly property alias spinnerList: lineList
    readonly property bool listing: menu.state === "ChangeLineNum"
    default property alias scorePlates: plates.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#FFB873"
        // The overlay takes every touch on it.
        MouseArea { anchors.fill: parent }
    }

    Item {
        id: page

        width: 1143.72
        height: 864.007
        anchors.centerIn: parent
        scale: Math.min(layout.width / width, layout.height / height)

        Drawing {
            anchors.fill: parent
            folder: "img/scrambled"
            name: layout.listing ? "scramble_one_paused_background_notext" : "scramble_one_paused_background"
        }

        Item {
            id: base
            anchors.fill: parent
            visible: !layout.listing

            Drawing {
                objectName: "mainMenuIcon"
                x: 150; y: 200
                width: 150; height: 150
                folder: "img/scrambled"
                name: "scramble_one_paused_mainmenu_icon"
                touchEnabled: true
                onPressed: layout.menu.onMainMenuTouched()
            }

            Drawing {
                objectName: "changeLineIcon"
                x: 150; y: 430
                width: 150; height: 150
                folder: "img/scrambled"
                name: "scramble_one_paused_preferences_icon"
                touchEnabled: true
                onPressed: layout.menu.onChangeLinePressed()
            }

            // The captions drawn on the backdrop answer touches like their icons.
            MouseArea {
                x: 330; y: 200
                width: 720; height: 150
                onPressed: layout.menu.onMainMenuTouched()
            }

            MouseArea {
                x: 330; y: 430
                width: 720; height: 150
                onPressed: layout.menu.onChangeLinePressed()
            }

            Item {
                x: 345; y: 632
                width: 250; height: 106

                LineNumberPlate {
                    id: lineNumPlate
                    objectName: "lineNumButton"
                    onPressed: layout.menu.onChangeLinePressed()
                }
            }

            ScaleTextArea {
                id: maxLineArea
                objectName: "maxLine"
                x: 605; y: 658
                width: 140; height: 54
                color: 0x9B4126
                visible: layout.showLineCount
            }

            Item {
                id: plates
                anchors.fill: parent
            }
        }

        // Resume, in both states.
        Repeater {
            model: ["resumeIcon", "listResumeIcon"]
            Drawing {
                required property string modelData
                required property int index
                objectName: modelData
                visible: layout.listing === (index === 1)
                x: 900; y: 90
                width: 150; height: 150
                folder: "img/scrambled"
                name: "scramble_one_paused_resume_icon"
                touchEnabled: true
                onPressed: layout.menu.onResumeTouched()
            }
        }

        SpinnerListView {
            id: lineList
            objectName: "spinnerList"
            x: 95; y: 110
            width: 790; height: 660
            visible: layout.listing
        }
    }
}
