import QtQuick
import Nimbra

Item {
    objectName: "notice"
    width: 480
    height: plate.height + 14

    Behaviour { type: "Nimbra.Chat.Component.Notice" }

    RoundedRectangle {
        id: plate

        anchors.horizontalCenter: parent.horizontalCenter
        width: label.width + 32
        height: Math.ceil(label.contentHeight) + 12
        radius: 15
        color: Theme.alpha(Theme.ground, 0.62)

        RichLabel {
            id: label

            objectName: "noticeText"
            anchors.centerIn: parent
            width: Math.min(Math.ceil(implicitWidth), 400)
            size: Theme.small
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
