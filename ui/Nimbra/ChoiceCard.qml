import QtQuick
import Nimbra

// The button of one answer.
Pressable {
    id: card

    property color color: Theme.raised
    property color edge: Theme.line
    property alias textColor: label.color
    property bool centred: false
    // "Select01", "Select02", ...
    property string selectIndex

    objectName: "choiceButton"
    width: parent ? parent.width : 0
    implicitHeight: Math.max(60, Math.ceil(label.contentHeight) + 28)

    Behaviour { type: "Nimbra.Chat.Component.Choice" }

    RoundedRectangle {
        anchors.fill: parent
        radius: 20
        color: card.hovered ? Qt.tint(card.color, "#1AFFFFFF") : card.color
        border.color: card.hovered ? Theme.accent : card.edge
    }
    RichLabel {
        id: label

        objectName: "choiceText"
        anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: card.centred ? 20 : 52; verticalCenter: parent.verticalCenter }
        size: 19
        horizontalAlignment: card.centred ? Text.AlignHCenter : Text.AlignLeft
    }
    Icon {
        visible: !card.centred
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        name: "send"
        size: 20
        color: Theme.accent
    }
}
