import QtQuick
import Nimbra.Native

// The full-screen look of the download views.
Rectangle {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Theme.ground

    Blocker {}
    Column {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        spacing: 16

        Picture {
            objectName: "envelpe"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            source: "Portraits/mizzle"
            radius: 70
        }
        PopupTitle { objectName: "title"; width: parent.width }
        RichLabel {
            objectName: "description"
            width: parent.width
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            width: parent.width
            height: 64

            Spinner { anchors.centerIn: parent; visible: !status.visible }
            Item {
                id: status
                objectName: "statusBar"
                anchors { fill: parent; topMargin: 16 }

                Label { objectName: "prograss"; size: Theme.small; color: Theme.muted }
                Label { objectName: "prograsValue"; anchors.right: parent.right; size: Theme.small; bold: true }
                ProgressBar {
                    property real fillAmount: 0

                    objectName: "percentageBar"
                    y: 30
                    width: parent.width
                    value: fillAmount
                }
            }
        }
    }
}
