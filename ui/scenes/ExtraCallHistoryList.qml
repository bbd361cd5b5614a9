import QtQuick
import Nimbra

Scene {
    id: scene

    property bool empty: false

    // The tab that shows cannot be pressed.
    component Direction: Button {
        width: (scene.width - 2 * Theme.margin - 8) / 2
        dims: false
        kind: interactable ? "secondary" : "primary"
        size: Theme.small + 1
    }

    Behaviour { type: "Nimbra.ExtraCallHistoryList.BoardManager" }

    ScreenFrame {
        titleKey: "titlebanner.call_history"

        Row {
            id: tabs
            x: Theme.margin
            y: 4
            spacing: 8

            Direction { objectName: "incomingButton"; icon: "call-in"; textKey: "replay.incoming" }
            Direction { objectName: "outgoingButton"; icon: "call-out"; textKey: "replay.outgoing" }
        }

        ScrollView {
            objectName: "scrollRect"
            anchors { fill: parent; topMargin: tabs.y + tabs.height + Theme.gap }

            Column {
                objectName: "scrollContent"
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                bottomPadding: 28
                spacing: 10
            }
        }

        NothingHere { visible: scene.empty; textKey: "replay.no_calls" }
    }
}
