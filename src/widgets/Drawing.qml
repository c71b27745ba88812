import QtQuick
import Parolino

// A named drawing of the catalogue. Lays out at its intrinsic size; a set
// width or height scales each axis on its own. Carries the drawing's own
// texts. Touches pass through unless touchEnabled is set.
Item {
    id: drawing

    property string folder: "img"
    property string name
    property bool touchEnabled: false
    // Drop shadow, faded in over shadowDuration ms once shadowed is set.
    property bool shadowed: false
    property int shadowDuration: 0
    property real verticalScale: 1

    readonly property size intrinsicSize: DrawingCatalog.intrinsicSize(folder, name)
    property real shadowLevel: shadowed ? 1 : 0

    signal pressed()
    signal clicked()

    implicitWidth: intrinsicSize.width
    implicitHeight: intrinsicSize.height
    transform: Scale { yScale: drawing.verticalScale }

    Behavior on shadowLevel { NumberAnimation { duration: drawing.shadowDuration } }

    // The shadow is an OpenGL effect that the software renderer does not
    // draw: none is made there. Elsewhere it is made between frames, as it
    // fades in from nothing.
    Loader {
        anchors.fill: picture
        active: drawing.shadowLevel > 0 && drawing.GraphicsInfo.api !== GraphicsInfo.Software
                && drawing.GraphicsInfo.api !== GraphicsInfo.Unknown
        asynchronous: true
        // The shadow takes its source when it is made, as effects expect.
        Component.onCompleted: setSource("DrawingShadow.qml", { "source": picture })
        onLoaded: item.opacity = Qt.binding(() => drawing.shadowLevel)
    }

    DrawingImage {
        id: picture
        anchors.fill: parent
        folder: drawing.folder
        name: drawing.name
    }

    Item {
        width: drawing.intrinsicSize.width
        height: drawing.intrinsicSize.height
        transform: Scale {
            xScale: drawing.intrinsicSize.width > 0 ? drawing.width / drawing.intrinsicSize.width : 1
            yScale: drawing.intrinsicSize.height > 0 ? drawing.height / drawing.intrinsicSize.height : 1
        }

        Repeater {
            model: DrawingCatalog.texts(drawing.folder, drawing.name)
            delegate: Text {
                objectName: "drawnText"
                required property var modelData
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                visible: modelData.visible
                text: modelData.text
                font.family: modelData.family
                font.pixelSize: modelData.size
                font.bold: modelData.family === "Arial"
                font.kerning: true
                color: modelData.color
                horizontalAlignment: modelData.centred ? Text.AlignHCenter : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: modelData.lineHeight > 0 ? modelData.lineHeight : modelData.size * 1.15
                wrapMode: Text.NoWrap
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: drawing.touchEnabled
        visible: enabled
        onPressed: drawing.pressed()
        onClicked: drawing.clicked()
    }
}
