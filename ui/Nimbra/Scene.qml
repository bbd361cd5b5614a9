import QtQuick

Layer {
    id: scene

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
        objectName: "popupLayer"
        order: 100
    }
}
