import QtQuick

// For the `overlay` of a Popup: sits on the card's corner, clear of its content.
IconButton {
    anchors { right: parent.right; top: parent.top; margins: -16 }
    icon: "close"
    size: 20
    filled: true
}
