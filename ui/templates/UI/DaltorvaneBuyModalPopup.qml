import QtQuick
import Nimbra

StoryBuyPopup {
    banner: "Banners/daltorvane"

    Behaviour { type: "Nimbra.Component.Transitory.DaltorvaneBuyModalPopup" }
}
