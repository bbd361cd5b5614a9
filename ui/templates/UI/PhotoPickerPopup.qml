import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "photoPicker"
    spacing: Theme.gap

    Behaviour { type: "Nimbra.UI.Popup.PhotoPickerPopup" }

    Avatar {
        objectName: "uiPreviewImage"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 148
        Layout.preferredHeight: 148
        Layout.bottomMargin: Theme.gap
    }
    PopupButton { objectName: "BasicButton"; kind: "secondary"; icon: "refresh"; textKey: "general.select_default_pics" }
    PopupButton { objectName: "AlbumButton"; kind: "secondary"; icon: "photo"; textKey: "general.select_photo_album" }
    PopupButton { objectName: "CloseButton"; textKey: "general.confirm" }
}
