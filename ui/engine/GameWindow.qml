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

    // Scaled from its top left corner and placed on whole pixels, so that it meets the window's edges where its shape
    // fills them: scaled about its centre, it began half a pixel in and left a black line along the top and the left.
    Rectangle {
        objectName: "canvas"
        transformOrigin: Item.TopLeft
        x: Math.floor((window.width - width * scale) / 2)
        y: Math.floor((window.height - height * scale) / 2)
        width: 480
        height: Math.max(800, Math.min(1040, Math.round(window.height / scale)))
        scale: Math.max(0.1, Math.min(window.width / 480, window.height / 800))
        color: Theme.ground
        clip: true
    }
}
