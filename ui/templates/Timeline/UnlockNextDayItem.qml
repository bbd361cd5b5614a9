import QtQuick
import Nimbra

Item {
    id: offer

    property int price: 0

    objectName: "UnlockNextDayItem"
    width: parent ? parent.width : 0
    implicitHeight: column.height

    Behaviour { type: "Nimbra.ChatroomList.Component.UnlockNextDayItem" }

    Column {
        id: column
        width: parent.width
        topPadding: 22
        spacing: Theme.gap

        Label { width: parent.width; textKey: "chatroom.caught_up"; horizontalAlignment: Text.AlignHCenter; size: Theme.small; color: Theme.muted }

        Pressable {
            id: button
            objectName: "unlockButton"
            width: parent.width
            height: 64

            Card { anchors.fill: parent; radius: 32; color: Theme.alpha(Theme.gold, button.hovered ? 0.2 : 0.1); border.color: Theme.alpha(Theme.gold, 0.6) }
            Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "fast"; color: Theme.gold }
            Label { x: 62; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 170; textKey: "chatroom.skip_day"; bold: true; lineHeight: 1 }

            Row {
                anchors { right: parent.right; rightMargin: 26; verticalCenter: parent.verticalCenter }
                spacing: 6

                Picture { anchors.verticalCenter: parent.verticalCenter; width: 24; height: 24; source: "Currency/hourglass" }
                Label { anchors.verticalCenter: parent.verticalCenter; value: offer.price; bold: true; lineHeight: 1; color: Theme.gold }
            }
        }

        RichLabel { objectName: "DiscountEventNoticeComp"; width: parent.width; horizontalAlignment: Text.AlignHCenter; size: Theme.small; bold: true; color: Theme.heart }
    }
}
