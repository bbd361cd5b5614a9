import QtQuick
import Nimbra.Native

// A row of the extra stories' lists: something to play, which may be locked or for sale.
Item {
    id: row

    property string title
    property string note
    // A picture, or without one an icon.
    property string source
    property string icon: "book"
    property color tint: Theme.accent
    property bool locked: false
    // A locked row without a price shows a lock.
    property int price: -1
    property bool faded: locked && price < 0
    property bool isNew: false
    property string openIcon: "play"

    width: parent ? parent.width - 2 * Theme.margin : 0
    x: Theme.margin
    implicitHeight: note ? 92 : 72

    Pressable {
        id: button
        objectName: "button"
        anchors.fill: parent

        Card {
            anchors.fill: parent
            color: Theme.alpha(button.hovered ? Theme.raised : Theme.surface, 0.94)
            border.color: row.locked ? Theme.line : Theme.alpha(row.tint, 0.6)
        }
        RoundedRectangle {
            id: disc
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: row.height - 28
            height: width
            radius: width / 2
            color: Theme.alpha(row.tint, 0.16)
            opacity: row.faded ? 0.5 : 1

            Icon { anchors.centerIn: parent; visible: !row.source; name: row.icon; color: row.tint }
            Avatar { width: parent.width; source: row.source }
        }
        Column {
            anchors { left: disc.right; leftMargin: 14; right: mark.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: 2

            Label {
                width: parent.width
                value: row.title
                bold: true
                color: row.faded ? Theme.muted : Theme.text
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                visible: value !== ""
                value: row.note
                size: Theme.caption
                color: Theme.muted
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Row {
            id: mark
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }

            UnlockPrice { objectName: "hourglassPanel"; visible: row.locked && row.price >= 0; price: row.price }
            Icon { objectName: "lockImage"; visible: row.locked && row.price < 0; name: "lock"; color: Theme.muted }
            Icon { objectName: "openImage"; visible: !row.locked; name: row.openIcon; color: row.tint }
        }
        RoundedRectangle { x: 10; y: 10; width: 12; height: 12; radius: 6; color: Theme.heart; visible: row.isNew }
    }
}
