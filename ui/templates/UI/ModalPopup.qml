import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    id: popup

    property real minFontSize: 20
    property real maxFontSize: 22

    objectName: "popup"
    spacing: 20

    Behaviour { type: "Nimbra.Component.Transitory.ModalPopup" }

    Picture {
        objectName: "gift"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 72
        Layout.preferredHeight: 72
        source: "Currency/gift"
    }
    PopupText { labelName: "message"; size: value.length > 40 ? popup.minFontSize : popup.maxFontSize }
    PriceTag {
        objectName: "neededHourglass"

        CurrencySign { objectName: "hourglassImage" }
        CurrencySign { id: heart; objectName: "heartImage"; name: "heart" }
        Amount { objectName: "hourglassAmount"; size: Theme.heading; color: heart.visible ? Theme.heart : Theme.gold }
    }
    RowLayout {
        spacing: Theme.gap

        PopupButton { objectName: "cancelButton"; kind: "secondary" }
        PopupButton { objectName: "okButton" }
    }
}
