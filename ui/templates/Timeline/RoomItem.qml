import QtQuick
import Nimbra

Item {
    id: room

    // The room to play next.
    property bool open: false
    property int price: 0

    width: parent ? parent.width : 0
    implicitHeight: bubble.visible ? bubble.height : smallBubble.height

    Behaviour { type: "Nimbra.ChatroomList.Component.RoomItem" }

    Pressable {
        id: bubble
        objectName: "bubbleButton"
        width: room.width
        height: title.y + title.height + 49 + 24

        Picture { objectName: "bubbleImage"; anchors.fill: parent; fit: Picture.Stretch; slice: 18 }
        Label { id: title; objectName: "titleText"; x: 18; y: 16; width: parent.width - 100; bold: true }
        Label { objectName: "timeText"; anchors { right: parent.right; rightMargin: 18; baseline: title.baseline } size: Theme.small; color: room.open ? Theme.accent : Theme.muted }
        Row { id: faces; objectName: "participantsContainer"; x: 18; y: title.y + title.height + 8; spacing: children.length > 5 ? -10 : 6 }

        RoundedRectangle {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: faces.verticalCenter }
            visible: room.open
            width: Math.max(76, enter.width + 32)
            height: 38
            radius: 19
            color: Theme.accent

            Label { id: enter; anchors.centerIn: parent; textKey: "chatroom.enter"; size: Theme.small; bold: true; lineHeight: 1; color: Theme.accentText }
        }

        Icon {
            anchors { right: parent.right; rightMargin: 20; verticalCenter: faces.verticalCenter }
            visible: !room.open
            name: bubble.interactable ? "check" : "lock"
            color: bubble.interactable ? Theme.good : Theme.muted
        }
    }

    Pressable {
        id: smallBubble
        objectName: "sBubbleButton"
        visible: false
        width: room.width - buyBack.width - 8
        height: smallTitle.y + smallTitle.height + 35 + 22

        Picture { objectName: "sBubbleImage"; anchors.fill: parent; fit: Picture.Stretch; slice: 18 }
        Label { id: smallTitle; objectName: "sTitleText"; x: 18; y: 14; width: parent.width - 96; size: 17; bold: true }
        Label { objectName: "sTimeText"; anchors { right: parent.right; rightMargin: 16; baseline: smallTitle.baseline } size: Theme.small; color: Theme.muted }
        Row { id: smallFaces; objectName: "sParticipantsContainer"; x: 18; y: smallTitle.y + smallTitle.height + 7; spacing: 4 }
        Label {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: smallFaces.verticalCenter }
            textKey: "chatroom.missed"
            size: Theme.caption
            bold: true
            color: Theme.heart
        }
    }

    Pressable {
        id: buyBack
        objectName: "hourglassButton"
        anchors.right: parent.right
        visible: false
        width: 72
        height: smallBubble.height

        Card { anchors.fill: parent; color: Theme.alpha(Theme.gold, buyBack.hovered ? 0.2 : 0.1); border.color: Theme.alpha(Theme.gold, 0.6) }

        Column {
            anchors.centerIn: parent
            spacing: 6

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 30; height: 30; source: "Currency/hourglass" }
            Label { anchors.horizontalCenter: parent.horizontalCenter; value: room.price; bold: true; lineHeight: 1; color: Theme.gold }
        }
    }

    Item {
        id: interference
        objectName: "HackerEffect"
        anchors { fill: bubble.visible ? bubble : smallBubble; margins: 8 }
        visible: false

        Repeater {
            model: interference.visible ? 7 : 0

            Rectangle {
                required property int index

                x: (index * 97) % (interference.width - width)
                y: (index * 41) % interference.height
                width: 40 + index % 3 * 45
                height: 2
                color: index % 2 ? Theme.heart : Theme.accent
                opacity: 0.3
            }
        }
    }
}
