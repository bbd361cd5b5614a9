import QtQuick
import Nimbra

// A tappable line of a settings card: an icon, a title and, at the right, what is chosen now.
Pressable {
    id: row

    property alias icon: glyph.name
    property color tint: Theme.accent
    property string textKey
    property string text: Tr.text(textKey)
    property alias detail: detailLabel.value

    width: parent ? parent.width : 0
    height: Math.max(58, title.height + 14)

    RoundedRectangle { anchors { fill: parent; margins: 4 } visible: row.hovered; radius: 12; color: Theme.raised }
    RoundedRectangle {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        radius: 11
        color: Theme.alpha(row.tint, 0.15)

        Icon { id: glyph; anchors.centerIn: parent; size: 21; color: row.tint }
    }
    RichLabel {
        id: title

        anchors { left: parent.left; leftMargin: 64; right: detailLabel.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        value: row.text
        size: 17
    }
    Label { id: detailLabel; anchors { right: arrow.left; rightMargin: 6; verticalCenter: parent.verticalCenter } size: Theme.small; color: Theme.muted }
    Icon { id: arrow; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } name: "forward"; size: 18; color: Theme.muted }
}
