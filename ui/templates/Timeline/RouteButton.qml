import QtQuick
import Nimbra

Pressable {
    id: route

    property string name
    property int price: 0

    width: 138
    height: 214

    Behaviour { type: "Nimbra.RouteSelect.Component.RouteButton" }

    Card { anchors.fill: parent; color: route.hovered ? Theme.raised : Theme.surface }
    Avatar { objectName: "image"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 100 }
    Label { y: 126; width: parent.width; value: route.name; horizontalAlignment: Text.AlignHCenter; bold: true }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        spacing: 6

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; source: "Currency/hourglass" }
        Label { anchors.verticalCenter: parent.verticalCenter; value: route.price; bold: true; lineHeight: 1; color: Theme.gold }
    }
}
