import QtQuick
import Nimbra

Popup {
    Behaviour { type: "Nimbra.Event.Popup.EventEndPopup" }

    PopupBanner { source: "Events/summer_over" }
    PopupText { labelName: "desc"; textKey: "event.summer.after_day_popup" }
    PopupButton { objectName: "confirmButton"; textKey: "general.confirm" }
}
