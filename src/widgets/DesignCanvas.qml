import QtQuick

// A screen's layout at the design size of 960 x 640, scaled to the item it
// fills: stretched to it by default (x and width by width / 960, y and height
// by height / 640), or, with keepAspect, scaled evenly and centred. Children
// are placed in design units.
Item {
    id: canvas

    property bool keepAspect: false
    readonly property real designWidth: 960
    readonly property real designHeight: 640
    readonly property real xScale: keepAspect ? Math.min(sx, sy) : sx
    readonly property real yScale: keepAspect ? Math.min(sx, sy) : sy
    readonly property real sx: parent ? parent.width / designWidth : 1
    readonly property real sy: parent ? parent.height / designHeight : 1

    width: designWidth
    height: designHeight
    x: parent ? (parent.width - designWidth * xScale) / 2 : 0
    y: parent ? (parent.height - designHeight * yScale) / 2 : 0
    transform: Scale { xScale: canvas.xScale; yScale: canvas.yScale }
}
