import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    component Curtain: Rectangle {
        anchors.fill: parent
        visible: false
        opacity: 0
        color: Theme.ground

        Blocker {}
    }
    // The scene slides it in from the left, by about 150.
    component Host: Picture {
        x: -110
        y: parent.height - 590
        width: 400
        height: 400
    }

    Behaviour { type: "Nimbra.GuestList.BoardManager" }
    ScreenFrame {
        actions: [ Label { objectName: "metCount"; rightPadding: 8; size: Theme.small; color: Theme.muted } ]

        Label {
            id: hint
            objectName: "howGuestsComeText"
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            topPadding: 6
            bottomPadding: 6
            textKey: "guest_list.how_guests_come"
            size: Theme.small
            color: Theme.muted
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        ScrollView {
            objectName: "scrollRect"
            anchors { fill: parent; topMargin: hint.height }

            Grid { objectName: "scrollContent"; leftPadding: Theme.margin; topPadding: 4; bottomPadding: Theme.margin; columns: 4; spacing: 8 }
        }
    }
    Popup {
        objectName: "guestDetail"
        visible: false
        spacing: Theme.gap
        overlay: PopupClose { objectName: "closeButton" }

        Behaviour { type: "Nimbra.GuestList.Component.GuestDetail" }
        Avatar { objectName: "npcImage"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 180; Layout.preferredHeight: 180 }
        RichLabel { objectName: "npcNameText"; Layout.fillWidth: true; Layout.preferredHeight: 36; horizontalAlignment: Text.AlignHCenter }
        RichLabel { objectName: "descriptionText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        Card {
            Layout.fillWidth: true
            implicitHeight: personal.height + 32
            color: Theme.ground

            Column {
                id: personal
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 6

                RichLabel { objectName: "AdditoryTitle"; size: Theme.small; bold: true; color: Theme.gold }
                RichLabel { objectName: "descriptionAdditoryText"; width: parent.width; visible: !lock.visible; size: Theme.small + 1 }
                RowLayout {
                    id: lock
                    objectName: "LockImage"
                    width: parent.width
                    spacing: Theme.gap

                    Icon { name: "lock"; color: Theme.muted }
                    RichLabel { objectName: "LockDescriptionText"; Layout.fillWidth: true; size: Theme.small; color: Theme.muted }
                }
            }
        }
        Button { objectName: "bonusButton"; Layout.fillWidth: true; textKey: "guest_list.bonus"; icon: "play" }
    }
    Item {
        objectName: "bnsVN"
        anchors.fill: parent
        visible: false

        Behaviour { type: "Nimbra.GuestList.Component.BonusVisualNovel" }
        Background { objectName: "backgroundImage" }
        Host { objectName: "npc0"; source: "Guest/host/h"; x: -133 }
        Host { objectName: "npc1"; source: "Guest/host/g" }
        Host { objectName: "npc2"; source: "Guest/host/s"; x: -123 }
        Host { objectName: "npc3"; source: "Guest/host/y" }
        Host { objectName: "npc4"; source: "Guest/host/j"; x: -98 }
        Pressable { objectName: "continue1"; anchors.fill: parent }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 192; color: Theme.ground }
        Item {
            objectName: "speakBox"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 192

            RoundedRectangle {
                objectName: "speekerBoxImage"
                x: Theme.margin
                y: -20
                width: speaker.width + 40
                height: 40
                radius: 20

                Label { id: speaker; objectName: "name"; anchors.centerIn: parent; bold: true; lineHeight: 1; color: Theme.accentText }
            }
            Label { objectName: "contents"; anchors { fill: parent; margins: 28; topMargin: 36 } minSize: Theme.caption }
            IconButton { objectName: "continue2"; anchors { right: parent.right; bottom: parent.bottom; margins: 8 } icon: "forward"; color: Theme.accent }
        }
        Item { objectName: "rewardLayer"; anchors.fill: parent }
        Curtain { objectName: "fadeImage" }
    }
    Curtain { objectName: "cardFadeImage" }
}
