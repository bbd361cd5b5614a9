import QtQuick
import QtQuick.Layouts
import Nimbra

// The canvas is 480 units wide and as high as the window's shape asks for, from 800 to 1040.
// The engine resolves Layout's attached properties through this file's imports.
Window {
    id: window

    readonly property real comfortable: Math.max(0.6, Math.min(1.5, Screen.desktopAvailableHeight * 0.88 / 800))

    width: Math.round(480 * comfortable)
    height: Math.round(800 * comfortable)
    minimumWidth: 240
    minimumHeight: 400
    color: "black"

    Rectangle {
        objectName: "canvas"
        anchors.centerIn: parent
        width: 480
        height: Math.max(800, Math.min(1040, Math.round(window.height / scale)))
        scale: Math.max(0.1, Math.min(window.width / 480, window.height / 800))
        color: Theme.ground
        clip: true
    }
}
