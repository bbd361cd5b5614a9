import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    id: scene

    Behaviour { type: "Nimbra.AdAccept.BoardManager" }

    Rectangle { anchors.fill: parent; color: Theme.ground }

    ColumnLayout {
        anchors.centerIn: parent
        width: scene.width - 80
        spacing: 28

        RoundedRectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 112
            implicitHeight: 112
            radius: 56
            color: Theme.raised

            Icon { anchors.centerIn: parent; name: "bell"; size: 52; color: Theme.gold }
        }
        Label { objectName: "infoText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        Card {
            Layout.fillWidth: true
            implicitHeight: 72

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }

                Label { objectName: "toggleText"; Layout.fillWidth: true }
                SlideSwitch { objectName: "advertisementSlideToggle" }
            }
        }
        Button { objectName: "okButton"; Layout.fillWidth: true; textKey: "general.okay" }
    }
}
