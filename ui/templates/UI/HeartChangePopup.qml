import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "heartExchange"

    Behaviour { type: "Nimbra.HeartChangePopup" }

    PopupTitle { textKey: "popup.heart_exchange_title" }
    RowLayout {
        spacing: 8

        PriceTag {
            Layout.fillWidth: true
            Layout.preferredWidth: 100

            CurrencySign { name: "heart" }
            Amount { objectName: "heartText"; size: Theme.heading; color: Theme.heart }
        }
        Icon { name: "forward"; color: Theme.muted }
        PriceTag {
            Layout.fillWidth: true
            Layout.preferredWidth: 100

            CurrencySign {}
            Amount { objectName: "hourglassText"; size: Theme.heading }
        }
    }
    Label {
        objectName: "rateText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        size: Theme.small
        color: Theme.muted
    }
    RowLayout {
        spacing: Theme.gap

        Slider { objectName: "heartSlider"; Layout.fillWidth: true; color: Theme.heart }
        Button { objectName: "maxButton"; implicitWidth: 76; implicitHeight: 44; kind: "secondary"; size: Theme.small; textKey: "popup.max" }
    }
    PopupText { labelName: "text_desc"; size: Theme.small + 1; color: Theme.muted }
    RowLayout {
        spacing: Theme.gap

        PopupButton { objectName: "cancelButton"; kind: "secondary"; textKey: "general.cancle" }
        PopupButton { objectName: "confirmButton"; textKey: "general.confirm" }
    }
}
