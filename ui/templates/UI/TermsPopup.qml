import QtQuick
import QtQuick.Layouts
import Nimbra

Item {
    objectName: "termsPopup"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Behaviour { type: "Nimbra.Login.Popup.TermsPopup" }

    Popup {
        Icon { Layout.alignment: Qt.AlignHCenter; name: "book"; size: 40; color: Theme.accent }
        Label { objectName: "title"; Layout.fillWidth: true; size: Theme.heading; horizontalAlignment: Text.AlignHCenter }
        ColumnLayout {
            spacing: 0

            Button { objectName: "eula_button"; Layout.fillWidth: true; labelName: "eula_text"; kind: "ghost" }
            Button { objectName: "privacy_policy_button"; Layout.fillWidth: true; labelName: "privacy_policy_text"; kind: "ghost" }
        }
        RowLayout {
            spacing: Theme.gap

            Button { objectName: "cancel_button"; Layout.fillWidth: true; Layout.preferredWidth: 1; labelName: "cancel_text"; kind: "secondary" }
            Button { objectName: "confirm_button"; Layout.fillWidth: true; Layout.preferredWidth: 1; labelName: "confirm_text" }
        }
    }
}
