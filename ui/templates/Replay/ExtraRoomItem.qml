import QtQuick
import Nimbra

Card {
    id: room

    readonly property bool known: absent.interactable || participation.interactable

    width: parent ? parent.width : 0
    implicitHeight: column.height + 30
    color: Theme.alpha(Theme.surface, known ? 1 : 0.5)

    Behaviour { type: "Nimbra.ExtraChatroomList.Component.ExtraRoomItem" }

    Label { objectName: "timeText"; anchors { right: parent.right; rightMargin: 18 } y: 19; size: Theme.small; color: Theme.muted }

    Column {
        id: column
        x: 18
        y: 16
        width: room.width - 36
        spacing: 10

        Label { objectName: "titleText"; width: parent.width - 64; bold: true; color: room.known ? Theme.text : Theme.muted }
        Row { objectName: "participantsContainer"; spacing: children.length > 7 ? -10 : 6 }

        Row {
            spacing: 8

            Button { id: absent; objectName: "absentButton"; width: (column.width - 8) / 2; height: 44; kind: "secondary"; icon: "eye"; size: Theme.small; textKey: "replay.absent" }
            Button { id: participation; objectName: "participationButton"; width: absent.width; height: 44; kind: interactable ? "primary" : "secondary"; icon: "chat"; size: Theme.small; textKey: "replay.participation" }
        }
    }
}
