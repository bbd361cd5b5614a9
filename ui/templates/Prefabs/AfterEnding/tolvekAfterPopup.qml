import QtQuick
import Nimbra

Popup {
    Behaviour { type: "Nimbra.AfterEnding.Component.tolvekAfterEndingPopup" }
    PopupTitle { textKey: "popup.notice.vae.help.title" }
    PopupText { textKey: "popup.notice.vae.help.desc"; alignment: Text.AlignLeft; size: 17 }
    PopupButton { objectName: "close"; textKey: "general.okay" }
}
