import QtQuick
import Nimbra

Item {
    id: slot

    property int number: 0
    property bool isBackup: false
    property int price: 0
    readonly property color backupTint: Qt.rgba(1, 0.9, 0.2, 1)

    width: parent ? parent.width : 0
    implicitHeight: Math.max(92, lines.height + 28)

    Behaviour { type: "Nimbra.SaveStateList.Component.StateSlot" }

    Pressable {
        id: main
        objectName: "mainButton"
        anchors.fill: parent

        Card {
            anchors.fill: parent
            color: slot.isBackup ? Theme.alpha(slot.backupTint, main.hovered ? 0.18 : 0.1) : main.hovered ? Theme.raised : Theme.surface
            border.color: Theme.alpha(slot.isBackup ? slot.backupTint : Theme.line, 0.6)
        }

        Avatar { id: picture; objectName: "npcImage"; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 62 }
        Icon { anchors.centerIn: picture; visible: slot.isBackup; name: "hourglass"; size: 36; color: slot.backupTint }

        RoundedRectangle {
            anchors { right: picture.right; bottom: picture.bottom; margins: -4 }
            visible: !slot.isBackup
            width: 26
            height: 26
            radius: 13
            color: Theme.ground
            border.color: Theme.line

            Label { anchors.centerIn: parent; value: slot.number; size: Theme.caption; bold: true; lineHeight: 1 }
        }

        Column {
            id: lines
            anchors { left: picture.right; leftMargin: 16; right: parent.right; rightMargin: 60; verticalCenter: parent.verticalCenter }
            spacing: 4

            Label { objectName: "slotName"; width: parent.width; size: 17; bold: true; maximumLineCount: 2; elide: Text.ElideRight; color: trash.visible ? Theme.text : Theme.muted }

            Flow {
                width: parent.width
                spacing: Theme.gap

                Label { objectName: "descriptionText"; size: Theme.caption + 1; color: trash.visible ? Theme.accent : Theme.muted }
                Label { objectName: "timeText"; size: Theme.caption + 1; color: Theme.muted }
            }
        }

        Icon { anchors.centerIn: parent; anchors.horizontalCenterOffset: parent.width / 2 - 32; visible: !trash.visible && main.interactable; name: "plus"; color: Theme.accent }
    }

    IconButton { id: trash; objectName: "trashButton"; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } icon: "trash"; color: Theme.muted }

    Pressable {
        objectName: "lockContainerButton"
        anchors.fill: parent
        visible: false

        RoundedRectangle {
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: offer.width + 24
            height: 38
            radius: 19
            color: Theme.ground
            border.color: Theme.alpha(Theme.gold, 0.6)

            Row {
                id: offer
                anchors.centerIn: parent
                spacing: 5

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 16; color: Theme.muted }
                Picture { anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; source: "Currency/hourglass" }
                Label { anchors.verticalCenter: parent.verticalCenter; value: slot.price; size: Theme.small; bold: true; lineHeight: 1; color: Theme.gold }
            }
        }
    }
}
