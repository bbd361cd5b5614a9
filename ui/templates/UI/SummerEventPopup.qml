import QtQuick
import Nimbra

Popup {
    Behaviour { type: "Nimbra.Event.Popup.SummerEventPopup" }

    PopupBanner { source: "Events/summer_en" }
    PopupTitle { objectName: "title" }
    PopupTitle { objectName: "vacation"; size: Theme.body; bold: false }
    PopupTitle { objectName: "attainmentDegree"; size: Theme.display; color: Theme.accent }
    PopupTitle { objectName: "rewardText"; visible: false; size: Theme.heading; color: Theme.gold }
    PopupButton { objectName: "confirmButton"; textKey: "general.confirm" }
}
