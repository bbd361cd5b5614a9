import QtQuick
import Nimbra.Native

// A tick box, with its text on the right; round when it belongs to a group.
Checkable {
    id: checkBox

    property alias labelName: label.objectName
    property alias size: label.size

    implicitWidth: Math.max(Theme.target, label.x + label.implicitWidth)
    implicitHeight: Math.max(Theme.target, label.contentHeight + 8)

    RoundedRectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: checkBox.group ? 13 : 7
        color: checkBox.checked ? Theme.accent : "transparent"
        border { width: 2; color: checkBox.checked ? Theme.accent : Theme.muted }

        Icon {
            anchors.centerIn: parent
            visible: checkBox.checked
            name: "check"
            size: 18
            color: Theme.accentText
        }
    }

    RichLabel {
        id: label
        x: 38
        width: checkBox.width - x
        anchors.verticalCenter: parent.verticalCenter
        value: checkBox.text
        size: Theme.small + 1
    }
}
