import QtQuick
import Nimbra

Item {
    width: 104
    height: 104

    Behaviour { type: "Nimbra.Component.UnlockableModule" }
    Pressable {
        objectName: "button"
        anchors.fill: parent

        Picture { objectName: "buttonImage"; anchors.fill: parent; fit: Picture.Cover; radius: 12; source: "Album/locked" }
        Badge { objectName: "newImage"; anchors { right: parent.right; top: parent.top; margins: 4 } visible: false; value: Tr.text("photoalbum.new") }
    }
}
