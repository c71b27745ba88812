import QtQuick
import QtQuick.Controls.Basic
import Parolino

ApplicationWindow {
    id: window

    property alias stack: stack

    function pushScreen(url, properties) { return stack.push(url, properties) }
    function replaceScreen(url, properties) { return stack.replace(url, properties) }
    function popScreen() { return stack.depth > 1 && stack.pop() !== null }

    width: 960
    height: 640
    visible: true
    title: "Parolino"
    color: "#FFB873"

    StackView {
        id: stack

        readonly property int fade: ParolinoApp.crossFade ? ParolinoApp.crossFade.duration : 0

        anchors.fill: parent
        pushEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.fade } }
        pushExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.fade } }
        popEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.fade } }
        popExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.fade } }
        replaceEnter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.fade } }
        replaceExit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.fade } }
    }

    // Start-up picture, stretched to the screen, fading once the first screen is up.
    DrawingImage {
        id: splash
        anchors.fill: parent
        name: "splash"
        visible: opacity > 0
        NumberAnimation on opacity { from: 1; to: 0; duration: 700; easing.type: Easing.InQuad }
    }

    Component.onCompleted: ParolinoApp.attachWindow(window)
}
