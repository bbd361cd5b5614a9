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
            snapStep: 244

            // A single day stands in the middle; otherwise two whole days fit side by side.
            Row { objectName: "scrollContent"; leftPadding: children.length === 1 ? (days.width - 220) / 2 : (days.width - 2 * 244 + 24) / 2 }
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
