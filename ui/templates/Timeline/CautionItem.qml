import QtQuick
import Nimbra

Item {
    id: caution

    // Everything before the branch has been played.
    property bool ready: false

    objectName: "CautionItem"
    width: parent ? parent.width : 0
    implicitHeight: 116

    Pressable {
        objectName: "button"
        anchors { fill: parent; topMargin: 14 }

        Card {
            anchors.fill: parent
            color: Theme.alpha(Theme.gold, caution.ready ? 0.14 : 0.04)
            border { width: 2; color: Theme.alpha(Theme.gold, caution.ready ? 1 : 0.3) }
        }

        Picture { id: fork; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; source: "Rooms/branch" }

        Column {
            anchors { left: fork.right; leftMargin: 14; right: mark.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label { width: parent.width; textKey: "chatroom.branch"; bold: true; color: Theme.gold }
            Label { width: parent.width; textKey: "chatroom.branch_note"; size: Theme.small; color: Theme.muted }
        }

        Icon { id: mark; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } name: caution.ready ? "forward" : "lock"; color: Theme.gold }
    }
}
