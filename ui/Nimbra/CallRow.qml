import QtQuick
import Nimbra

// One call in a list.
Card {
    id: row

    property alias offersCall: call.visible

    width: parent ? parent.width : 0
    height: Math.max(84, detail.y + detail.height + 14)

    Avatar { objectName: "characterImage"; x: 14; y: 14 }
    Label { objectName: "characterNameText"; x: 84; y: 14; size: 19; bold: true; color: missed.visible ? Theme.danger : Theme.text }
    Item {
        x: 84
        y: 47

        Icon { objectName: "incomingStatusImage"; visible: false; name: "call-in"; size: 18; color: Theme.good }
        Icon { objectName: "outgoingStatusImage"; visible: false; name: "call-out"; size: 18; color: Theme.accent }
        Icon { id: missed; objectName: "missingStatusImage"; visible: false; name: "call-missed"; size: 18; color: Theme.danger }
    }
    Label { id: detail; objectName: "callTime"; x: 108; y: 45; width: buttons.x - x - 8; size: Theme.small; color: Theme.muted }
    Row {
        id: buttons

        x: row.width - width - 12
        y: (row.height - height) / 2
        spacing: 4

        IconButton { objectName: "replayButton"; icon: "play"; size: 20; filled: true }
        IconButton { id: call; objectName: "callButton"; icon: "phone"; size: 20; filled: true; color: Theme.good }
    }
}
