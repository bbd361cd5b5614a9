import QtQuick
import Nimbra

Item {
    id: story

    property string title
    property bool seen: false

    width: parent ? parent.width : 0
    implicitHeight: 84

    Behaviour { type: "Nimbra.ChatroomList.Component.StoryItem" }

    // It hangs from the chat above it.
    Rectangle { x: 22; y: -10; width: 2; height: story.height / 2 + 10; color: Theme.line }
    Rectangle { x: 22; y: story.height / 2; width: 22; height: 2; color: Theme.line }

    Pressable {
        id: button
        objectName: "button"
        anchors { fill: parent; leftMargin: 44 }

        Picture { objectName: "frameImage"; anchors.fill: parent; source: "Rooms/story_active"; fit: Picture.Stretch; slice: 18; opacity: story.seen ? 0.35 : 1 }
        RoundedRectangle { anchors.fill: parent; visible: story.seen; radius: Theme.radius; color: "transparent"; border { width: 2; color: "#FFB900" } opacity: 0.7 }

        Picture { id: emblem; objectName: "idleImage"; x: 12; y: 12; width: 60; height: 60; drawn: !button.hovered }
        Picture { objectName: "hoverImage"; anchors.fill: emblem; drawn: button.hovered }

        Column {
            anchors { left: emblem.right; leftMargin: 14; right: mark.left; rightMargin: 8; verticalCenter: parent.verticalCenter }

            Label { textKey: "chatroom.story"; size: story.title ? Theme.caption : Theme.body; color: "#CFC7FF" }
            Label { width: parent.width; visible: value !== ""; value: story.title; size: 17; bold: true; maximumLineCount: 2; elide: Text.ElideRight }
        }

        Icon {
            id: mark
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            name: story.seen ? "check" : button.interactable ? "forward" : "lock"
            color: story.seen ? Theme.gold : Theme.text
        }
    }
}
