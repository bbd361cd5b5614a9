import QtQuick
import Nimbra

Scene {
    id: scene

    property bool showsChatrooms: false

    Behaviour { type: "Nimbra.Seasonal.BoardManager" }

    ScreenFrame {
        ScrollView {
            objectName: "storyList"
            x: scene.showsChatrooms ? -width : 0
            width: parent.width
            height: parent.height

            Column { objectName: "storyCards"; x: Theme.margin; spacing: 16; topPadding: 4; bottomPadding: Theme.margin }
        }
        Item {
            objectName: "chatroomList"
            x: scene.showsChatrooms ? 0 : width
            width: parent.width
            height: parent.height

            Behaviour { type: "Nimbra.Seasonal.Component.ReuseScroll" }

            ScrollView {
                objectName: "roomScroll"
                anchors.fill: parent

                Item { objectName: "roomRows"; width: scene.width }
            }
        }
    }
}
