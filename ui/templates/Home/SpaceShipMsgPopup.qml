import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "shipMessage"

    Behaviour { type: "Nimbra.MainMenu.SpaceShipMsgPopup" }
    PopupTitle { textKey: "spaceship.touch.top_message"; size: Theme.body; color: Theme.accent }
    Avatar { objectName: "BackGround"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 140; Layout.preferredHeight: 140; source: "Portraits/u" }
    PopupText { labelName: "Msg"; textKey: "spaceship.touch.silence"; size: 20 }
    Label { objectName: "Bottom_Msg"; Layout.fillWidth: true; size: Theme.small; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    PopupButton { objectName: "CloseButton"; kind: "secondary"; textKey: "general.okay" }
}
