import QtQuick
import Qt5Compat.GraphicalEffects

// The drop shadow of a drawing's picture.
DropShadow {
    color: "#000000"
    horizontalOffset: 3.5
    verticalOffset: 3.5
    radius: 5
    samples: 11
    spread: 0.25
}
