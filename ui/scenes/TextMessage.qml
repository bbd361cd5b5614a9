import QtQuick
import Nimbra

Scene {
    id: scene

    Behaviour { type: "Nimbra.Chat.Engine" }

    Item {
        objectName: "TextMessageBoardManager"

        Behaviour { type: "Nimbra.TextMemo.BoardManager" }
    }
    ScreenFrame {
        Label { objectName: "subHeaderText"; x: 60; y: -height; height: 56; size: Theme.title; bold: true; lineHeight: 1; verticalAlignment: Text.AlignVCenter }
        Rectangle { width: parent.width; height: 1; color: Theme.line }
    }
    ChatList {
        popups: scene.popups
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 109; bottom: footer.top }
    }
    Rectangle {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: 76
        color: Theme.ground

        Rectangle { width: parent.width; height: 1; color: Theme.line }
        Button {
            objectName: "inputButton"
            anchors { fill: parent; margins: 12 }
            interactable: false
            kind: interactable ? "primary" : "secondary"
            icon: "send"
            textKey: "textmessage.reply"
        }
    }
    Layer {
        objectName: "PinchSpace"
        order: 50
    }
}
