import QtQuick
import Nimbra

Popup {
    Behaviour { type: "Nimbra.DaltorvaneDlc.DaltorvaneDlcHelpPopup" }

    PopupTitle { textKey: "popup.daltorvane_dlc_help_title" }
    PopupText { textKey: "popup.daltorvane_dlc_help_desc"; alignment: Text.AlignLeft }
    PopupButton { objectName: "close"; textKey: "general.okay" }
}
