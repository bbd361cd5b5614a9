import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "webViewPopup"

    Behaviour { type: "Nimbra.Control.WebViewPopup" }

    PopupTitle { objectName: "TitleLabel" }
    Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 96; Layout.preferredHeight: 96; source: "Currency/gift" }
    PopupText { objectName: "ViewPort"; textKey: "popup.login_reward" }
    PopupButton { objectName: "CloseButton"; textKey: "general.okay" }
}
