import QtQuick
import Nimbra

Item {
    width: 480
    height: button.height + 14

    Behaviour { type: "Nimbra.Chat.Component.urlButton" }

    Pressable {
        id: button

        objectName: "linkButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 340
        height: Math.max(Theme.target + 4, Math.ceil(label.contentHeight) + 24)

        RoundedRectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.surface
            border.color: Theme.accent
        }
        Icon {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            name: "link"
            color: Theme.accent
        }
        RichLabel {
            id: label

            objectName: "linkText"
            anchors.centerIn: parent
            width: parent.width - 100
            color: Theme.accent
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
