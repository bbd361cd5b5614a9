import QtQuick
import Nimbra

Rectangle {
    anchors.fill: parent
    color: Theme.scrim

    Particles { anchors.centerIn: parent; running: true; loops: true; distance: 150; count: 18 }
    Row {
        anchors.centerIn: parent
        spacing: 8

        NumberAnimation on scale { from: 0.3; to: 1; duration: 400; easing.type: Easing.OutBack }
        Picture { width: 96; height: 96; source: "Currency/hourglass" }
        Label { anchors.verticalCenter: parent.verticalCenter; value: "+1"; size: Theme.display; bold: true; color: Theme.gold }
    }
}
