import QtQuick
import Nimbra

Scene {
    id: scene

    property bool empty: false

    Behaviour { type: "Nimbra.SaveStateList.BoardManager" }

    ScreenFrame {
        ScrollView {
            objectName: "scrollRect"
            anchors { fill: parent; bottomMargin: backup.height }

            Column {
                objectName: "scrollContent"
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: 6
                bottomPadding: Theme.margin
                spacing: 10
            }
        }

        NothingHere { visible: scene.empty; textKey: "savestatelist.nothing_saved" }

        Rectangle {
            id: backup
            objectName: "backupButton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: lines.height + 28
            color: Theme.surface

            Rectangle { width: parent.width; height: 1; color: Theme.line }
            Icon { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; name: "cloud"; size: 28; color: Theme.gold }

            Column {
                id: lines
                anchors { left: parent.left; leftMargin: 64; right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                spacing: 2

                Row {
                    spacing: Theme.gap

                    Label { objectName: "backupDescription"; size: Theme.small; bold: true }
                    Label { objectName: "backupDataDateTime"; size: Theme.small; color: Theme.muted }
                }
                Label { width: parent.width; textKey: "savestatelist.backup_note"; size: Theme.caption; color: Theme.muted }
            }
        }
    }
}
