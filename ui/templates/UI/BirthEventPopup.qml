import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    Behaviour { type: "Nimbra.Event.Popup.BirthEventPopup" }

    Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 84; Layout.preferredHeight: 84; source: "Currency/gift" }
    PopupText { labelName: "BodyTextComp" }
    PriceTag {
        CurrencySign {}
        Amount { objectName: "RewardTextComp" }
    }
    PopupTitle { textKey: "general.confirm_reward"; size: Theme.small; bold: false; color: Theme.muted }
    PopupButton { objectName: "ConfirmBtnComp"; textKey: "general.confirm" }
}
