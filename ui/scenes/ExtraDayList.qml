import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.ExtraDayList.BoardManager" }

    ScreenFrame {
        ScrollView {
            id: days
            objectName: "scrollRect"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -40 }
            height: 490
            horizontal: true

            // A single day stands in the middle.
            Row { objectName: "scrollContent"; leftPadding: children.length === 1 ? (days.width - 220) / 2 : Theme.margin }
        }

        Label {
            anchors { top: days.bottom; topMargin: 28; left: parent.left; right: parent.right; margins: Theme.margin }
            textKey: "replay.hint"
            horizontalAlignment: Text.AlignHCenter
            size: Theme.small
            color: Theme.muted
        }
    }
}
