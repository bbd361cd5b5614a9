import QtQuick
import Nimbra

Item {
    id: row

    property bool read: false

    width: parent ? parent.width : 0
    height: 92

    Behaviour { type: "Nimbra.TextMemo.Component.PreviewModule" }

    Pressable {
        id: button

        objectName: "mainButton"
        anchors.fill: parent

        Card {
            anchors.fill: parent
            color: !row.read || button.hovered ? Theme.raised : Theme.surface
            border.color: Theme.alpha(row.read ? Theme.line : Theme.accent, 0.6)
        }
        RoundedRectangle {
            x: 14
            y: 14
            width: 64
            height: 64
            radius: 32
            color: Theme.line

            // Drawn only where the character has no portrait, which would cover it.
            Picture { anchors.centerIn: parent; width: 32; height: 32; visible: !avatar.hasSprite; source: "Icons/person"; color: Theme.muted }
            Avatar { id: avatar; objectName: "profileImage"; width: 64 }
            RoundedRectangle { objectName: "newImage"; x: 48; y: -2; width: 18; height: 18; radius: 9; color: Theme.heart; border { width: 3; color: Theme.raised } }
        }
        Label { objectName: "previewSpeakerText"; x: 92; y: 16; width: time.x - x - 8; size: 19; bold: true; wrapMode: Text.NoWrap; elide: Text.ElideRight }
        Label { id: time; objectName: "timeText"; x: parent.width - width - 16; y: 20; size: Theme.caption; color: Theme.muted }
        RichLabel { objectName: "previewText"; x: 92; y: 48; width: (awaiting.visible ? awaiting.x - 8 : parent.width - 48) - x; size: 17; wrapMode: Text.NoWrap; color: row.read ? Theme.muted : Theme.text }
        Picture { objectName: "unReadImage"; x: parent.width - width - 16; y: 50; width: 22; height: 22; source: "Icons/message"; color: Theme.accent }
        // The thread asks something, and waits for the player's answer. The mark is made only for a row that shows it.
        Loader {
            id: awaiting

            objectName: "awaitingImage"
            visible: false
            active: visible
            x: parent.width - width - 14
            y: 49
            sourceComponent: Badge { color: Theme.accent; value: Tr.text("textmessage.reply") }
        }
        Picture { objectName: "readImage"; x: parent.width - width - 16; y: 51; width: 20; height: 20; source: "Icons/check"; color: Theme.alpha(Theme.muted, 0.6) }
    }
}
