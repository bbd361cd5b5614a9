import QtQuick

Layer {
    id: scene

    readonly property alias popups: popups

    // A press on nothing ends the editing of a field.
    MouseArea {
        anchors.fill: parent
        z: -1000
        onPressed: mouse => {
            scene.forceActiveFocus()
            mouse.accepted = false
        }
    }

    Layer {
        id: popups
        objectName: "popupLayer"
        order: 100
    }
}
