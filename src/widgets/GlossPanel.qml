import QtQuick
import Qt5Compat.GraphicalEffects
import Parolino

// The gloss panel over text_gloss: "TextGloss" shows the chunk over its
// gloss, "ImageGloss" a gloss picture with its label. Takes no touch.
GlossArea {
    id: panel

    implicitWidth: backdrop.implicitWidth
    implicitHeight: backdrop.implicitHeight
    topLabel: top
    bottomLabel: bottom
    imageArea: picture
    imageLabel: pictureLabel

    Drawing {
        id: backdrop
        anchors.fill: parent
        folder: "img/guess_the_next_line"
        name: "text_gloss"
    }

    // "TextGloss": the chunk above the rule, its gloss below.
    Item {
        id: textGloss
        objectName: "textGloss"
        anchors.fill: parent
        visible: false

        DropShadow {
            anchors.fill: top
            source: top
            visible: top.shadowLevel > 0
            opacity: top.shadowLevel
            color: top.shadowColor
            radius: top.shadowBlur * 2
            samples: 1 + 4 * Math.ceil(top.shadowBlur)
            spread: Math.min(0.9, 1 - 1 / Math.max(1, top.shadowStrength))
            horizontalOffset: 2.83
            verticalOffset: 2.83
        }

        Text {
            id: top
            objectName: "topLabel"
            // The shadow a tween fades in (see startDropShadowTween).
            property bool shadowed: false
            property int shadowDuration: 0
            property color shadowColor: "transparent"
            property real shadowBlur: 0
            property real shadowStrength: 1
            property real shadowLevel: shadowed ? 1 : 0
            Behavior on shadowLevel { NumberAnimation { duration: top.shadowDuration } }

            x: panel.width * 0.09
            y: panel.height * 0.12
            width: panel.width * 0.82
            height: panel.height * 0.33
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            // The sized font is the largest drawn: a short text stays inside its box.
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#4B1B0F"
            font.bold: true
        }

        Text {
            id: bottom
            objectName: "bottomLabel"
            x: panel.width * 0.09
            y: panel.height * 0.53
            width: panel.width * 0.82
            height: panel.height * 0.33
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#333399"
        }
    }

    // "ImageGloss": the picture, then its label.
    Item {
        id: pictureGloss
        objectName: "pictureGloss"
        anchors.fill: parent
        visible: false

        Image {
            id: picture
            objectName: "imageArea"
            x: panel.width * 0.09
            y: panel.height * 0.1
            width: panel.width * 0.82
            height: panel.height * 0.58
            fillMode: Image.PreserveAspectFit
        }
    }

    Item {
        id: pictureLabelGroup
        objectName: "pictureLabelGroup"
        anchors.fill: parent
        visible: false

        ScaleTextArea {
            id: pictureLabel
            objectName: "imageLabel"
            x: panel.width * 0.09
            y: panel.height * 0.72
            width: panel.width * 0.82
            height: panel.height * 0.16
        }
    }

    states: [
        State {
            name: "TextGloss"
            PropertyChanges { target: textGloss; visible: true }
        },
        State {
            name: "ImageGloss"
            PropertyChanges { target: pictureGloss; visible: true }
            PropertyChanges { target: pictureLabelGroup; visible: true }
        }
    ]
}
