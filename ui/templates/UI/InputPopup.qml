import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "inputPopup"
    overlay: PopupClose { objectName: "closebutton" }

    Behaviour { type: "Nimbra.Component.InputPopup" }

    PopupTitle { objectName: "labelText"; size: Theme.heading }
    InputField { objectName: "inputField"; Layout.fillWidth: true; characterLimit: 100 }
    PopupButton { objectName: "okButton"; textKey: "general.confirm" }
}
