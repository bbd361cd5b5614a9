import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "eventNotice"

    Behaviour { type: "Nimbra.UI.Popup.EventNoticePopup" }

    Icon { Layout.alignment: Qt.AlignHCenter; name: "bell"; size: 36; color: Theme.gold }
    PopupTitle { objectName: "titleText" }
    PopupText { labelName: "contentText"; Layout.maximumHeight: 440; alignment: Text.AlignLeft }
    CheckBox { objectName: "todayToggle"; Layout.alignment: Qt.AlignHCenter; textKey: "eventpopup_dont_show_again" }
    PopupButton { objectName: "confirmButton"; textKey: "general.confirm" }
}
