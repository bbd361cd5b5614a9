import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    component Shelf: Pressable {
        id: shelf

        property string icon
        property color tint
        property string titleKey
        property string noteKey

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 1

        Card { anchors.fill: parent; color: shelf.hovered ? Theme.raised : Theme.surface }

        RoundedRectangle {
            id: disc
            x: 18
            y: 20
            width: 72
            height: 72
            radius: 24
            color: Theme.alpha(shelf.tint, 0.15)

            Icon { anchors.centerIn: parent; name: shelf.icon; size: 38; color: shelf.tint }
        }

        Column {
            anchors { left: parent.left; right: parent.right; top: disc.bottom; margins: 18; topMargin: Math.max(14, shelf.height - 228) }
            spacing: 4

            Label { width: parent.width; textKey: shelf.titleKey; size: Theme.heading; bold: true }
            Label { width: parent.width; textKey: shelf.noteKey; size: Theme.small; color: Theme.muted }
        }
    }

    Behaviour { type: "Nimbra.Extra.BoardManager" }

    ScreenFrame {
        GridLayout {
            anchors { fill: parent; margins: Theme.margin; topMargin: 4 }
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            RowLayout {
                Layout.columnSpan: 2
                Layout.topMargin: Theme.gap
                Layout.bottomMargin: Theme.gap
                spacing: 14

                Avatar { Layout.preferredWidth: 84; Layout.preferredHeight: 84; source: "Portraits/s" }

                RoundedRectangle {
                    Layout.fillWidth: true
                    implicitHeight: welcome.height + 32
                    radius: 20
                    color: Theme.raised

                    Label { id: welcome; x: 18; y: 16; width: parent.width - 36; textKey: "extra.welcome"; size: Theme.small + 1 }
                }
            }

            Shelf { objectName: "chatHistoryButton"; icon: "chat"; tint: Theme.accent; titleKey: "titlebanner.chat_history"; noteKey: "extra.chat_note" }
            Shelf { objectName: "callHistoryButton"; icon: "phone"; tint: Theme.good; titleKey: "titlebanner.call_history"; noteKey: "extra.call_note" }
            Shelf { objectName: "albumButton"; icon: "photo"; tint: Theme.heart; titleKey: "titlebanner.photo_album"; noteKey: "extra.album_note" }
            Shelf { objectName: "guestButton"; icon: "people"; tint: Theme.gold; titleKey: "titlebanner.guest"; noteKey: "extra.guest_note" }
        }
    }
}
