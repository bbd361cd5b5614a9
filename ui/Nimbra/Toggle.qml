import QtQuick
import Nimbra.Native

// A switch, with its text on the left.
Checkable {
    id: toggle

    property alias labelName: label.objectName

    implicitWidth: track.width + (label.value ? label.implicitWidth + Theme.gap : 0)
    implicitHeight: Math.max(Theme.target, label.contentHeight + 8)

    RichLabel {
        id: label
        width: Math.max(0, toggle.width - track.width - Theme.gap)
        anchors.verticalCenter: parent.verticalCenter
        value: toggle.text
    }

    RoundedRectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 52
        height: 30
        radius: 15
        color: toggle.checked ? Theme.accent : Theme.line

        RoundedRectangle {
            x: toggle.checked ? 25 : 3
            y: 3
            width: 24
            height: 24
            radius: 12
            color: toggle.checked ? Theme.accentText : Theme.muted

            Behavior on x { NumberAnimation { duration: 110 } }
        }
    }
}
