import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "noticePopup"
    cardWidth: Math.max(340, Math.min(ruler.implicitWidth + 2 * padding + 16, 440))

    Behaviour { type: "Nimbra.UI.Popup.NoticePopup" }

    RichLabel { id: ruler; visible: false; value: notice.value; wrapMode: Text.NoWrap }
    PopupText { id: notice; labelName: "noticeText" }
    CheckBox { objectName: "checkToggle"; Layout.alignment: Qt.AlignHCenter; textKey: "dont.show.again.popup" }
    PopupButton { objectName: "confirmButton"; textKey: "general.confirm" }
}
