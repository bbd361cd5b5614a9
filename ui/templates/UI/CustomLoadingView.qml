import QtQuick
import Nimbra

Rectangle {
    objectName: "customLoadingView"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Theme.alpha(Theme.ground, 0.94)

    Behaviour { type: "Nimbra.Control.CustomLoadingView" }

    Blocker {}
    Row {
        objectName: "TextGroup"
        anchors.centerIn: parent
        scale: Math.min(1, (parent.width - 2 * Theme.margin) / Math.max(1, width))
    }
}
