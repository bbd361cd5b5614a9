import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    id: scene

    Behaviour { type: "Nimbra.LoadAsset.BoardManager" }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.raised }
            GradientStop { position: 1; color: Theme.ground }
        }
    }

    ColumnLayout {
        objectName: "loadingView"
        anchors.centerIn: parent
        width: scene.width - 96
        spacing: Theme.margin
        visible: false

        Item {
            objectName: "envelpe"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 240
            implicitHeight: 252

            Picture {
                id: parcel

                width: 240
                height: 240
                y: 6 - 6 * Math.cos(2 * Math.PI * bob.phase)
                source: "Download/parcel"

                Cycle { id: bob; seconds: 2.8; rate: 20; running: parcel.visible }
            }
        }
        RichLabel { objectName: "title"; Layout.fillWidth: true; size: Theme.title; bold: true; horizontalAlignment: Text.AlignHCenter }
        RichLabel { objectName: "description"; Layout.fillWidth: true; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }

        GridLayout {
            objectName: "statusBar"
            Layout.topMargin: Theme.gap
            columns: 2
            rowSpacing: 10

            Label { objectName: "prograss"; Layout.fillWidth: true; size: Theme.small; color: Theme.muted }
            Label { objectName: "prograsValue"; size: Theme.small; bold: true; color: Theme.accent }
            ProgressBar {
                objectName: "percentageBar"
                property real fillAmount

                Layout.columnSpan: 2
                Layout.fillWidth: true
                value: fillAmount
            }
        }

        Button { objectName: "loadingView_updateCheckButton"; Layout.fillWidth: true; visible: false; labelName: "checkUpdate"; icon: "refresh" }
        Button {
            objectName: "loadingView_deleteBundlesButton"
            Layout.fillWidth: true
            visible: false
            labelName: "deleteAllData"
            kind: "secondary"
            icon: "trash"
        }
    }
}
