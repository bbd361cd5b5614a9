import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "salePopup"
    overlay: PopupClose { objectName: "CloseButton" }

    Behaviour { type: "Nimbra.Component.Transitory.SalePricePopup" }

    RoundedRectangle {
        objectName: "goLabel"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: label.width + 28
        implicitHeight: label.height + 12
        radius: 14
        color: Theme.heart

        RichLabel {
            id: label
            objectName: "LabelText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 320)
            size: Theme.small
            bold: true
            lineHeight: 1
            color: Theme.accentText
        }
    }
    PopupTitle { objectName: "Title" }
    PopupText { labelName: "Notice" }
    PriceTag {
        CurrencySign {}
        Amount { objectName: "PreviousHourglasses"; size: Theme.body; color: Theme.muted; font.strikeout: true }
        Icon { name: "forward"; size: 18; color: Theme.muted }
        Amount { objectName: "AfterHourglasses" }
    }
    RowLayout {
        spacing: Theme.gap

        PopupButton { objectName: "CancelButton"; kind: "secondary"; textKey: "general.cancle" }
        PopupButton { objectName: "ConfirmButton"; textKey: "general.okay" }
    }
}
