import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.PhotoType.BoardManager" }
    ScreenFrame {
        Row {
            objectName: "npcNameModule"
            x: Theme.margin
            y: 6
            spacing: 14

            Behaviour { type: "Nimbra.PhotoAlbum.Component.NpcNameModule" }
            Avatar { objectName: "labelImage" }
            Label { objectName: "nameText"; anchors.verticalCenter: parent.verticalCenter; size: Theme.heading; bold: true }
        }
        ScrollView {
            objectName: "scrollRect"
            anchors { fill: parent; topMargin: 78 }

            Grid { objectName: "scrollContent"; leftPadding: Theme.margin; bottomPadding: Theme.margin; columns: 4; spacing: 8 }
        }
    }
    Layer { objectName: "PinchSpace"; order: 50 }
}
