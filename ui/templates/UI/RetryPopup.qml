import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "retryPopup"
    overlay: PopupClose { objectName: "closeButton" }

    Behaviour { type: "Nimbra.Component.Transitory.ModalPopup" }

    Icon { Layout.alignment: Qt.AlignHCenter; name: "warning"; size: 44; color: Theme.gold }
    PopupText { labelName: "message"; size: Theme.body + 1 }
    PopupButton { objectName: "okButton"; icon: "refresh" }
}
