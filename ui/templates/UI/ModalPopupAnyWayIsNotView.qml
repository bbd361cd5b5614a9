import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "notViewPopup"

    Behaviour { type: "Nimbra.Component.Transitory.ModalPopupAnyWayIsNotView" }

    PopupText { labelName: "message"; size: Theme.body + 1 }
    CheckBox { objectName: "notViewToggle"; Layout.alignment: Qt.AlignHCenter; textKey: "dont.show.again.popup" }
    RowLayout {
        spacing: Theme.gap

        PopupButton { objectName: "cancelButton"; kind: "secondary"; textKey: "general.cancle" }
        PopupButton { objectName: "okButton" }
    }
}
