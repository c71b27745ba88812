import QtQuick
import QtQuick.Controls.Basic
import Parolino

// A spinner list: the rows scroll under a fixed band across the middle and
// snap to it; the row that comes to rest in the band is the selected one.
// Flick or drag to spin, tap a row to bring it to the band; long lists get
// a scroll bar to drag through them quickly.
SpinnerList {
    id: spinner

    property int visibleRows: 5
    readonly property real rowHeight: visibleRows > 0 ? height / visibleRows : height
    property color textColor: "#4B1B0F"
    property color bandColor: "#FBD3A9"
    property color bandBorderColor: "#C8553D"
    property color scrollBarColor: "#C8553D"
    property color backgroundColor: "#FFF8EC"
    property string fontFamily: "Quicksand"
    // One size for every row; a row runs to two lines at most and is
    // elided beyond.
    property real fontSize: rowHeight * 0.27
    property int horizontalAlignment: Text.AlignHCenter
    readonly property bool moving: list.moving || scrollBar.pressed

    clip: true

    // An opaque card under the rows: nothing of the backdrop shows through
    // their text.
    Rectangle {
        anchors.fill: parent
        radius: spinner.rowHeight * 0.22
        color: spinner.backgroundColor
    }

    // Brings a row to the band as the player's choice.
    function choose(index) {
        if (index < 0 || index >= list.count)
            return
        list.currentIndex = index
        spinner.settle(index)
    }

    // Shows a row in the band at once, without animating the way there.
    function jumpTo(index) {
        if (index < 0 || index >= list.count)
            return
        list.highlightMoveDuration = 0
        list.currentIndex = index
        list.positionViewAtIndex(index, ListView.Center)
        list.highlightMoveDuration = list.moveDuration
    }

    ListView {
        id: list

        readonly property int moveDuration: 220

        objectName: "spinnerView"
        anchors.fill: parent
        model: spinner.model
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (height - spinner.rowHeight) / 2
        preferredHighlightEnd: (height + spinner.rowHeight) / 2
        highlightMoveDuration: moveDuration
        highlightMoveVelocity: -1
        highlightResizeDuration: 0
        maximumFlickVelocity: 9000
        flickDeceleration: 2400
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        cacheBuffer: Math.max(0, spinner.rowHeight * 4)

        // Rows, and the band that takes the current row's size, stop short
        // of the scroll bar.
        readonly property real rowWidth: width - (scrollBar.visible ? scrollBar.width + spinner.rowHeight * 0.1 : 0)

        highlight: Rectangle {
            width: list.rowWidth
            height: spinner.rowHeight
            radius: spinner.rowHeight * 0.22
            color: spinner.bandColor
            border.color: spinner.bandBorderColor
            border.width: Math.max(1, spinner.rowHeight * 0.035)
        }

        delegate: Item {
            id: row

            required property int index
            required property string name
            // Rows further from the band fade.
            readonly property real distance: Math.abs(row.y - list.contentY - list.preferredHighlightBegin) / Math.max(1, spinner.rowHeight)

            objectName: "spinnerRow" + index
            width: list.rowWidth
            height: spinner.rowHeight
            opacity: Math.max(0.3, 1 - 0.24 * distance)

            Text {
                objectName: "spinnerRowText"
                anchors.fill: parent
                anchors.leftMargin: spinner.rowHeight * 0.3
                anchors.rightMargin: spinner.rowHeight * 0.3
                text: row.name
                textFormat: Text.PlainText
                color: spinner.textColor
                font.family: spinner.fontFamily
                font.bold: true
                font.pixelSize: Math.max(1, spinner.fontSize)
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 2
                lineHeight: 0.95
                horizontalAlignment: spinner.horizontalAlignment
                verticalAlignment: Text.AlignVCenter
            }

            MouseArea {
                anchors.fill: parent
                onClicked: spinner.choose(row.index)
            }
        }

        onMovementEnded: spinner.settle(currentIndex)

        ScrollBar.vertical: ScrollBar {
            id: scrollBar
            policy: list.count > spinner.visibleRows * 4 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            visible: policy === ScrollBar.AlwaysOn
            width: Math.max(12, spinner.rowHeight * 0.3)
            minimumSize: 0.08
            contentItem: Rectangle {
                implicitWidth: scrollBar.width
                radius: width / 2
                color: spinner.scrollBarColor
                opacity: scrollBar.pressed ? 0.9 : 0.6
            }
            background: Rectangle {
                radius: width / 2
                color: spinner.bandColor
                opacity: 0.5
            }
            onPressedChanged: {
                if (!pressed)
                    spinner.choose(list.indexAt(list.width / 2, list.contentY + list.height / 2))
            }
        }
    }

    Connections {
        target: spinner
        function onSelectedIndexChanged() {
            if (!spinner.moving && list.currentIndex !== spinner.selectedIndex)
                spinner.jumpTo(spinner.selectedIndex)
        }
        function onRowsChanged() { spinner.jumpTo(spinner.selectedIndex) }
    }

    Component.onCompleted: jumpTo(selectedIndex)
}
