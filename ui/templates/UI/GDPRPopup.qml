import QtQuick
import QtQuick.Layouts
import Nimbra

Item {
    objectName: "gdprPopup"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Behaviour { type: "Nimbra.GDPR.GDPRPopup" }

    Popup {
        Label { Layout.fillWidth: true; textKey: "term.data_protection"; size: Theme.heading; bold: true }
        DocumentView { labelName: "content" }
        RowLayout {
            spacing: Theme.gap

            Button { objectName: "cancelButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; textKey: "general.cancle"; kind: "secondary" }
            Button { objectName: "okButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; textKey: "general.confirm" }
        }
    }
}
