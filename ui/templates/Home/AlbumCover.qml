import QtQuick
import Nimbra

Item {
    width: 138
    height: 162

    Behaviour { type: "Nimbra.PhotoAlbum.Component.NpcNameModule" }
    Behaviour { type: "Nimbra.PhotoAlbum.Component.PhotoType" }
    Pressable {
        objectName: "viewButton"
        anchors.fill: parent

        Picture { objectName: "previewFace"; width: parent.width; height: 126; fit: Picture.Cover; radius: Theme.radius; source: "Album/closed" }
        RoundedRectangle {
            x: 6
            y: 74
            width: 46
            height: 46
            radius: 23
            color: Theme.ground

            Avatar { objectName: "labelImage"; anchors.centerIn: parent; width: 42 }
        }
        Label { objectName: "nameText"; x: 4; y: 130; width: parent.width - 8; height: 26; size: Theme.small; minSize: 11; bold: true; wrapMode: Text.NoWrap }
        Badge { objectName: "newImage"; anchors { right: parent.right; top: parent.top; margins: 6 } visible: false; value: Tr.text("photoalbum.new") }
    }
}
