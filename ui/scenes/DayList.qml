import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.DayList.BoardManager" }

    ScreenFrame {
        ScrollView {
            id: days
            objectName: "scrollRect"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -40 }
            height: 490
            horizontal: true
            snapStep: 244

            // Two whole days fit side by side.
            Row { objectName: "scrollContent"; leftPadding: (days.width - 2 * 244 + 24) / 2 }
        }

        Row {
            objectName: "hint"
            anchors { top: days.bottom; topMargin: 28; horizontalCenter: parent.horizontalCenter }
            spacing: 8

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "moon"; size: 18; color: Theme.gold }
            Label { objectName: "hintText"; anchors.verticalCenter: parent.verticalCenter; size: Theme.small; lineHeight: 1; color: Theme.muted }
        }
    }
}
