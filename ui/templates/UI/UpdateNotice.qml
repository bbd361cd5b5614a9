import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    objectName: "updateNotice"

    Behaviour { type: "Nimbra.Component.UpdateNotice" }

    Icon { Layout.alignment: Qt.AlignHCenter; name: "download"; size: 44; color: Theme.accent }
    PopupText { labelName: "messageText" }
    PopupButton { objectName: "updateButton"; textKey: "popup.update" }
}
