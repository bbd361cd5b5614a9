import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    id: popup

    property bool onSale: false

    component Holding: Card {
        property alias icon: glyph.name
        property alias labelName: count.objectName
        property alias textKey: caption.textKey

        Layout.fillWidth: true
        implicitHeight: 84
        color: Theme.raised

        Row {
            anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
            spacing: 8

            Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; color: Theme.accent }
            Label { id: count; size: Theme.title; bold: true }
        }
        Label { id: caption; y: 52; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.small; color: Theme.muted }
    }

    Behaviour { type: "Nimbra.Seasonal.Component.SeasonalBuyPopup" }

    overlay: SaleMark { x: -8; y: -10; visible: popup.onSale }

    PopupTitle { objectName: "title"; size: Theme.heading }
    RowLayout {
        spacing: Theme.gap
        Holding { icon: "chat"; labelName: "chatroomCount"; textKey: "seasonal.rooms" }
        Holding { icon: "photo"; labelName: "imageCount"; textKey: "seasonal.pictures" }
    }
    PopupTitle { objectName: "sale"; visible: popup.onSale && value !== ""; size: Theme.body; color: Theme.heart }
    PriceTag {
        CurrencySign {}
        Amount { objectName: "originHourglass"; color: popup.onSale ? Theme.muted : Theme.gold }
        Icon { visible: popup.onSale; name: "forward"; size: 18; color: Theme.muted }
        Amount { objectName: "saleHourglass"; visible: popup.onSale }
    }
    PopupTitle { textKey: "popup.buy.alarm.seasonal"; size: Theme.small; bold: false; color: Theme.muted }
    RowLayout {
        spacing: Theme.gap
        PopupButton { objectName: "cancel"; kind: "secondary"; textKey: "general.cancle" }
        PopupButton { objectName: "confirm"; textKey: "general.confirm" }
    }
}
