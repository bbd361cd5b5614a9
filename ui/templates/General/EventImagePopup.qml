import QtQuick
import Nimbra

Item {
    objectName: "eventImagePopup"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Behaviour { type: "Nimbra.EventImagePopup" }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        Blocker {}
        Pressable { objectName: "bgButton"; anchors.fill: parent }
    }
    Card {
        anchors.centerIn: parent
        width: 416
        height: 580
        radius: Theme.radius + 8

        Blocker {}
        Pressable {
            objectName: "imgButton"
            anchors { fill: parent; margins: Theme.gap; bottomMargin: 68 }

            Picture { objectName: "picture"; anchors.fill: parent; radius: Theme.radius }
        }
        CheckBox {
            objectName: "onShowToggle"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            textKey: "dont.show.again.popup"
        }
        PopupClose { objectName: "closeButton" }
    }
}
