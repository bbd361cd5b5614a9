import QtQuick
import Nimbra

Item {
    id: party

    // Otherwise it is an ending's last chat.
    property bool isParty: true

    objectName: "PartyItem"
    width: parent ? parent.width : 0
    implicitHeight: 142

    Behaviour { type: "Nimbra.ChatroomList.Component.PartyItem" }

    Pressable {
        id: button
        objectName: "button"
        anchors.fill: parent

        Picture { objectName: "buttonImage"; anchors.fill: parent; source: "Rooms/party"; fit: Picture.Stretch }

        Row {
            anchors { centerIn: parent; verticalCenterOffset: 22 }
            spacing: Theme.gap

            Icon { anchors.verticalCenter: parent.verticalCenter; name: !button.interactable ? "lock" : party.isParty ? "party" : "chat"; size: 30; color: Theme.gold }
            Label { anchors.verticalCenter: parent.verticalCenter; textKey: party.isParty ? "chatroom.party" : "chatroom.ending"; size: Theme.title; bold: true; lineHeight: 1 }
        }
    }
}
