import QtQuick
import Parolino

// A streak label: hidden at first; popIn() grows it from the scale C++ set
// back to full size.
ScaleTextArea {
    id: label
    visible: false

    function popIn(milliseconds) {
        growth.stop()
        growth.duration = milliseconds
        growth.start()
    }

    NumberAnimation {
        id: growth
        target: label
        property: "scale"
        to: 1
        easing.type: Easing.OutBack
    }
}
