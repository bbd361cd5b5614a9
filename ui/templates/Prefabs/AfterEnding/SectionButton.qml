import QtQuick
import Nimbra

// Plays a section or, with a price, buys something.
Pressable {
    id: button

    property string title
    property int price: 0

    height: 60

    RoundedRectangle { anchors.fill: parent; radius: Theme.radius - 4; color: button.hovered ? Theme.line : Theme.raised }
    Label {
        anchors { fill: parent; leftMargin: 14; rightMargin: mark.width + 18; topMargin: 4; bottomMargin: 4 }
        value: button.title
        bold: true
        minSize: Theme.caption
        lineHeight: 1
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }
    Row {
        id: mark
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }

        UnlockPrice { visible: button.price > 0; price: button.price }
        Icon { visible: button.price === 0; name: "play"; color: Theme.accent }
    }
}
