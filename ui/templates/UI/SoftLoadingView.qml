import QtQuick
import Nimbra

Rectangle {
    objectName: "loadingOverlay"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    // Opaque: a download view under it would otherwise show its texts through the loading text.
    color: Theme.ground

    Behaviour { type: "Nimbra.Component.SoftLoadingView" }

    Blocker {}
    Column {
        y: parent.height / 2 - 110
        x: 2 * Theme.margin
        width: parent.width - 2 * x
        spacing: 14

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
            height: 124

            Avatar { x: 14; y: 14; width: 84; source: "Portraits/mizzle" }
            Picture {
                id: ring
                objectName: "LoadingBar"
                width: 112
                height: 112
                source: "Effects/spinner"
                rotation: 360 * turn.phase

                Cycle { id: turn; seconds: 1; rate: 20; running: ring.visible }
            }
        }
        Label { objectName: "statusText"; width: parent.width; size: Theme.heading; bold: true; horizontalAlignment: Text.AlignHCenter }
        RichLabel { objectName: "cautionText"; width: parent.width; size: Theme.small + 1; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    }
    IconButton {
        objectName: "xButton"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        icon: "close"
        filled: true
    }
}
