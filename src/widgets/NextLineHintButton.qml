import QtQuick
import Parolino

// The next-line hint: one image per hint level, all in the same place.
// A tap anywhere on it reaches the hint. Dimmed while it has no line to show.
NextLineHint {
    id: hint

    states: State {
        name: "unavailable"
        when: !hint.available
        PropertyChanges { target: hint; opacity: 0.45 }
    }

    implicitWidth: full.implicitWidth
    implicitHeight: full.implicitHeight
    image0: empty
    image1: oneThird
    image2: twoThirds
    image3: full

    Drawing { id: empty; objectName: "image0"; anchors.fill: parent; folder: "img/guess_the_next_line"; name: "nextline_empty" }
    Drawing { id: oneThird; objectName: "image1"; anchors.fill: parent; folder: "img/guess_the_next_line"; name: "nextline_one_third" }
    Drawing { id: twoThirds; objectName: "image2"; anchors.fill: parent; folder: "img/guess_the_next_line"; name: "nextline_two_thirds" }
    Drawing { id: full; objectName: "image3"; anchors.fill: parent; folder: "img/guess_the_next_line"; name: "nextline" }
}
