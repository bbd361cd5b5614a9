import QtQuick
import Nimbra

StoryBuyPopup {
    banner: "Banners/ivrel"
    titleKey: "popup.ivrel_after_buy_title"

    Behaviour { type: "Nimbra.Component.Transitory.IvrelBuyModalPopup" }
}
