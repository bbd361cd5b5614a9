import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    property alias banner: banner.source
    property string titleKey

    objectName: "buyPopup"

    PopupBanner { id: banner; objectName: "bannerImage" }
    PopupTitle { visible: titleKey !== ""; textKey: titleKey }
    PopupText { labelName: "contentMessage" }
    PriceTag {
        CurrencySign {}
        Amount { objectName: "hourglassAmount" }
    }
    RowLayout {
        spacing: Theme.gap

        PopupButton { objectName: "cancelButton"; kind: "secondary"; textKey: "general.cancle" }
        PopupButton { objectName: "okButton"; textKey: "general.okay" }
    }
}
