import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "selectPopup"
    overlay: PopupClose { objectName: "closeButton" }

    Behaviour { type: "Nimbra.Component.Transitory.SelectPopup" }

    // The message keeps its room (up to half a short screen); the choices scroll in what is left.
    PopupText { labelName: "message"; size: Theme.body + 1; Layout.minimumHeight: Math.min(implicitHeight, 260) }
    // A long list of choices scrolls inside the card rather than running off the screen.
    ScrollView {
        id: choices
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: list.height

        Column {
            id: list
            objectName: "messageWidget"
            width: choices.width
            spacing: 10
        }
    }
}
