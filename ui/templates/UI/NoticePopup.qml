import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    id: popup

    // The text's box takes the text's own width (and a little, lest rounding wrap it) up to 400, where the text wraps,
    // and the card is 40 wider, up to 440.
    // It is never narrower than its toggle or its button needs, so that a short text leaves neither cut.
    readonly property real textRoom: Math.min(Math.ceil(ruler.implicitWidth) + notice.sidePadding + 2, 400)
    readonly property real controlsRoom: Math.max(toggle.implicitWidth, confirm.implicitWidth)

    objectName: "noticePopup"
    padding: 20
    cardWidth: Math.min(Math.max(textRoom, controlsRoom) + 2 * padding, 440)

    Behaviour { type: "Nimbra.UI.Popup.NoticePopup" }

    RichLabel { id: ruler; visible: false; value: notice.value; wrapMode: Text.NoWrap }
    PopupText { id: notice; labelName: "noticeText" }
    CheckBox { id: toggle; objectName: "checkToggle"; Layout.alignment: Qt.AlignHCenter; textKey: "dont.show.again.popup" }
    PopupButton { id: confirm; objectName: "confirmButton"; textKey: "general.confirm" }
}
