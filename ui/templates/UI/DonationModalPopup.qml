import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "donationPopup"
    spacing: 20

    Behaviour { type: "Nimbra.UI.Popup.DonationModalPopup" }
    PriceTag {
        objectName: "CountBanner"
        visible: false

        CurrencySign { name: "heart" }
        Amount { objectName: "CountLabel"; value: "0" }
    }
    PopupText { labelName: "txtTitle"; size: 20 }
    RowLayout {
        spacing: Theme.gap

        PopupButton { objectName: "CancelButton"; kind: "secondary" }
        PopupButton { objectName: "ConfirmButton" }
    }
}
