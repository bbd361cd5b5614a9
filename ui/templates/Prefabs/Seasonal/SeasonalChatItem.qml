import QtQuick
import Nimbra

Item {
    x: Theme.margin
    width: 440
    height: 110
    visible: false

    Behaviour { type: "Nimbra.Seasonal.Component.SeasonalChatItem" }

    Pressable {
        objectName: "enterButton"
        anchors.fill: parent

        Card { anchors.fill: parent }
        Label {
            objectName: "sectionText"
            width: 72
            height: parent.height
            size: Theme.title + 4
            bold: true
            color: Theme.good
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Label { objectName: "titleText"; x: 72; y: 10; width: 316; height: 38; minSize: Theme.caption; bold: true; verticalAlignment: Text.AlignVCenter }
        Row { objectName: "profiles"; x: 72; y: 52; spacing: 6 }
        Icon { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } name: "forward"; color: Theme.muted }
    }
}
