import QtQuick
import Nimbra

Scene {
    component Logo: Column {
        property alias picture: mark.source
        property alias name: caption.value

        anchors { centerIn: parent; verticalCenterOffset: -30 }
        spacing: 22

        Picture { id: mark; anchors.horizontalCenter: parent.horizontalCenter; width: 132; height: 132 }
        Label { id: caption; size: Theme.title; bold: true; characterSpacing: 30; leftPadding: 8 }
    }

    Behaviour { type: "Nimbra.Splash.BoardManager" }

    Rectangle { anchors.fill: parent; color: Theme.ground }

    Logo { objectName: "valdornLogo"; picture: "Splash/maker"; name: "VALDORN" }
    Logo { objectName: "tellwickLogo"; picture: "Splash/publisher"; name: "TELLWICK"; visible: false }

    RichLabel {
        objectName: "copylightText"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 36 }
        horizontalAlignment: Text.AlignHCenter
        size: Theme.caption
        color: Theme.muted
    }

    Rectangle { objectName: "fadeImage"; anchors.fill: parent; color: Theme.ground }
}
