import QtQuick

// A full-page drawing's frame: a warm backdrop over the whole screen and,
// centred on it, a page area of 1143.72 x 864.007 page units fitted with its
// proportions kept. Children go on the page; px() turns page units into
// pixels.
Item {
    id: frame

    readonly property real pageWidth: 1143.72
    readonly property real pageHeight: 864.007
    readonly property real k: Math.min(width / pageWidth, height / pageHeight)
    property alias page: page
    // A press on the backdrop or on any part of the page that no control
    // takes.
    signal backdropPressed()

    default property alias content: page.data

    function px(units) { return units * frame.k }

    anchors.fill: parent

    // The ground colours of the pages, so the margins run on from them.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFC286" }
            GradientStop { position: 1; color: "#EE9A63" }
        }
    }

    MouseArea {
        objectName: "backdropArea"
        anchors.fill: parent
        onPressed: frame.backdropPressed()
    }

    Item {
        id: page
        width: frame.pageWidth * frame.k
        height: frame.pageHeight * frame.k
        anchors.centerIn: parent
    }
}
