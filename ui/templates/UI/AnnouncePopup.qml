import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    Behaviour {
        type: "Nimbra.Event.Popup.AnnouncePopup"
        property string spriteArray: "Events/summer_ko,Events/summer_en,Events/summer_es,Events/summer_tw"
    }

    PopupBanner { objectName: "poster"; Layout.preferredHeight: 400; source: "Events/summer_en" }
    PopupTitle { textKey: "event.summer.title" }
    CheckBox { objectName: "toggle"; Layout.alignment: Qt.AlignHCenter; textKey: "event.summer.dont_look_again" }
    PopupButton { objectName: "confirmButton"; textKey: "general.confirm" }
}
