import QtQuick
import Nimbra

Item {
    id: contact

    property bool known: true

    width: 140
    height: 190

    Behaviour { type: "Nimbra.ContactList.Component.ContactListItem" }

    Pressable {
        id: button

        objectName: "callButton"
        anchors.fill: parent
        dims: interactable

        Card { anchors.fill: parent; color: button.hovered ? Theme.raised : Theme.surface; opacity: contact.known ? 1 : 0.5 }
        Avatar { objectName: "titleImage"; x: 24; y: 16; width: 92; opacity: contact.known ? 1 : 0.16 }
        Label {
            objectName: "titleName"
            x: 6
            y: 112
            width: parent.width - 12
            height: 28
            minSize: 12
            bold: true
            color: contact.known ? Theme.text : Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        RoundedRectangle {
            x: 36
            y: 146
            width: 68
            height: 32
            radius: 16
            color: button.interactable ? Theme.good : "transparent"

            Icon { anchors.centerIn: parent; name: button.interactable ? "phone" : "lock"; size: 18; color: button.interactable ? Theme.accentText : Theme.line }
        }
    }
}
