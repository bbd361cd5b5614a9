import QtQuick

Item {
    id: pressable

    property bool interactable: true
    readonly property bool down: area.pressed && area.containsMouse && interactable
    readonly property bool hovered: area.containsMouse && interactable
    // Whether the item dims by itself while it is pressed or not interactable.
    property bool dims: true

    signal clicked()

    opacity: !dims ? 1 : !interactable ? Theme.dimmed : down ? 0.72 : 1

    MouseArea {
        id: area
        anchors.fill: parent
        z: -1
        hoverEnabled: true
        cursorShape: pressable.interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: pressable.forceActiveFocus()
        onClicked: if (pressable.interactable) pressable.clicked()
    }
}
