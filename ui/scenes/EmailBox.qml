import QtQuick
import Nimbra

Scene {
    component Choice: Item {
        width: parent.width
        height: Math.max(60, label.height + 28)

        Behaviour { type: "Nimbra.EmailBox.Component.ReplyChoice" }
        Pressable {
            objectName: "button"
            anchors.fill: parent

            Card { anchors.fill: parent; color: Theme.raised }
            Label {
                id: label
                objectName: "buttonText"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Behaviour { type: "Nimbra.EmailBox.BoardManager" }
    ScreenFrame {
        Column {
            // A full page shares the whole height.
            property bool stretches: false
            readonly property real rowHeight: stretches ? Math.floor((height + spacing) / 7 - spacing) : 78

            objectName: "listContent"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: 4; bottomMargin: 72 }
            spacing: 8
        }
        Row {
            anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            visible: pages.children.length > 0

            IconButton { objectName: "leftButton"; icon: "back"; color: Theme.muted }
            Row { id: pages; objectName: "pageNumbersContainer" }
            IconButton { objectName: "rightButton"; icon: "forward"; color: Theme.muted }
        }
    }
    Rectangle {
        id: conversation

        property bool finished: false

        objectName: "conversationWindow"
        anchors.fill: parent
        visible: false
        color: Theme.ground

        Behaviour { type: "Nimbra.EmailBox.Component.ConversationWindow" }
        Blocker {}
        Avatar { objectName: "npcThumbnailImage"; x: Theme.margin; y: 18; width: 64 }
        Label { objectName: "fromText"; x: 98; y: 20; width: 310; height: 32; size: Theme.heading; minSize: Theme.small; bold: true }
        Row {
            x: 98
            y: 54
            spacing: Theme.gap

            Label { objectName: "lastResponseDateText"; size: Theme.caption; color: Theme.muted }
            Label { objectName: "lastResponseTimeText"; size: Theme.caption; color: Theme.muted }
        }
        IconButton { objectName: "closeButton"; x: parent.width - width - Theme.gap; y: 26; icon: "close"; filled: true }
        RoundedRectangle {
            anchors { fill: parent; margins: Theme.margin; topMargin: 98; bottomMargin: 88 }
            radius: Theme.radius
            color: "#FAF4E4"

            ScrollView {
                objectName: "scrollRect"
                anchors { fill: parent; margins: 6 }

                RichLabel { objectName: "contentText"; width: parent.width; padding: 20; size: Theme.body - 1; color: "#2B2438" }
            }
        }
        Button {
            id: reply
            objectName: "replyButton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            textKey: "emailbox.reply"
            icon: "send"
        }
        Label {
            anchors.fill: reply
            visible: !reply.visible
            textKey: conversation.finished ? "emailbox.closed" : "emailbox.waiting"
            size: Theme.small
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        // At the bottom, so that the letter stays readable.
        Item {
            objectName: "emailReplyWindow"
            anchors.fill: parent
            visible: false

            Behaviour { type: "Nimbra.EmailBox.Component.EmailReplyWindow" }
            Blocker {}
            Card {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -radius }
                height: choices.y + choices.height + Theme.margin + radius

                Label { x: Theme.margin; y: 20; textKey: "emailbox.choose"; bold: true }
                IconButton { objectName: "cancelButton"; x: parent.width - width - Theme.gap; y: 8; icon: "down" }
                Column {
                    id: choices
                    x: Theme.margin
                    y: 64
                    width: parent.width - 2 * x
                    spacing: 10

                    Choice { objectName: "replyChoice1" }
                    Choice { objectName: "replyChoice2" }
                }
            }
        }
    }
}
