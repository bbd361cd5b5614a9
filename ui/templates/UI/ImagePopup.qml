import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    Behaviour { type: "Nimbra.Event.Popup.ImagePopup" }

    PopupBanner { objectName: "imageView"; Layout.preferredHeight: 480; fit: Picture.Contain }
    CheckBox { objectName: "dontViewToggle"; Layout.alignment: Qt.AlignHCenter; textKey: "event.summer.dont_look_again" }
    PopupButton { objectName: "confirmButton"; textKey: "general.confirm" }
}
