import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "contentNotice"

    Behaviour { type: "Nimbra.UI.Popup.ContentNoticePopup" }

    PopupBanner { objectName: "Banner" }
    PopupText { labelName: "Message"; size: Theme.body + 1 }
    CheckBox { objectName: "ToggleButton"; Layout.alignment: Qt.AlignHCenter; textKey: "dont.show.again.popup" }
    RowLayout {
        spacing: Theme.gap

        PopupButton { objectName: "ConfirmButton"; kind: "secondary"; textKey: "general.confirm" }
        PopupButton { objectName: "MoveContetnButton" }
    }
}
