import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "selectPopup"
    overlay: PopupClose { objectName: "closeButton" }

    Behaviour { type: "Nimbra.Component.Transitory.SelectPopup" }

    PopupText { labelName: "message"; size: Theme.body + 1 }
    Column {
        objectName: "messageWidget"
        Layout.fillWidth: true
        spacing: 10
    }
}
