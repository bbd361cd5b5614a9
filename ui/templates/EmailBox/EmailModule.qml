import QtQuick
import Nimbra

Item {
    id: row

    property int result: -1

    // Their pictures come from the row's e-mail.
    component Answer: Picture { width: 22; height: 22 }

    width: parent ? parent.width : 0
    height: parent ? parent.rowHeight : 0

    Behaviour { type: "Nimbra.EmailBox.Component.EmailModule" }
    Pressable {
        objectName: "emailButton"
        anchors.fill: parent

        Card { anchors.fill: parent }
        Card { objectName: "mintOverlay"; anchors.fill: parent; color: Theme.alpha(Theme.good, 0.14); border.color: Theme.good }
        Avatar { objectName: "npcImage"; x: 12; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "nameText"; x: 82; y: parent.height / 2 - 28; bold: true }
        Row {
            x: 82
            y: parent.height / 2 + 4
            spacing: 6

            Answer { objectName: "firstResponseImage" }
            Answer { objectName: "secondResponseImage" }
            Answer { objectName: "thirdResponseImage" }
        }
        Picture { objectName: "resultImage"; x: parent.width - 124; y: parent.height / 2 - 28; width: 34; height: 34 }
        Label {
            x: parent.width - 107 - width / 2
            y: parent.height / 2 + 9
            value: row.result < 0 ? "" : Tr.text("emailbox.result_" + row.result)
            size: Theme.caption
            color: Theme.muted
        }
        Picture { objectName: "statusImage"; x: parent.width - 50; anchors.verticalCenter: parent.verticalCenter; width: 32; height: 32 }
    }
}
