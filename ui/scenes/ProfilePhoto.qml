import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.ProfilePhoto.BoardManager" }
    Background {}
    Column {
        objectName: "form"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        visible: false
        spacing: Theme.gap

        Behaviour { type: "Nimbra.Native.Photo.Arbiter" }
        Label { width: parent.width; textKey: "general.set_profile_pic"; horizontalAlignment: Text.AlignHCenter; size: Theme.title; bold: true }
        Item {
            width: parent.width
            height: 290

            Picture { anchors.centerIn: parent; width: 250; height: width; source: "Menu/orbit_dots" }
            Avatar { objectName: "uiPreviewImage"; anchors.centerIn: parent; width: 200 }
        }
        Button { objectName: "generalImageButton"; width: parent.width; kind: "secondary"; icon: "refresh"; textKey: "general.select_default_pics" }
        Button { objectName: "albumImageButton"; width: parent.width; kind: "secondary"; icon: "photo"; textKey: "general.select_photo_album" }
        Item { width: 1; height: Theme.gap }
        Button { objectName: "confirmButton"; width: parent.width; textKey: "general.confirm" }
    }
}
