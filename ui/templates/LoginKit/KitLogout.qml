import QtQuick
import QtQuick.Layouts
import Nimbra

Item {
    id: screen

    property bool canBind: false
    property string problemKey

    objectName: "kitLogout"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Popup {
        Picture { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 64; Layout.preferredHeight: 64; source: "Splash/publisher" }
        PopupTitle { textKey: "login_kit.sign_out_title" }
        ColumnLayout {
            visible: screen.canBind
            spacing: Theme.gap

            Label { Layout.fillWidth: true; textKey: "login_kit.bind_hint"; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
            InputField { objectName: "addressInput"; Layout.fillWidth: true; placeholderKey: "login.input.title.email" }
            Label { objectName: "problemText"; Layout.fillWidth: true; visible: screen.problemKey !== ""; textKey: screen.problemKey; size: Theme.small; color: Theme.danger }
            Button { objectName: "bindButton"; Layout.fillWidth: true; textKey: "login_kit.bind" }
        }
        RowLayout {
            spacing: Theme.gap

            Button { objectName: "stayButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; textKey: "general.cancle"; kind: "secondary" }
            Button { objectName: "signOutButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; textKey: "setting.logout"; kind: "danger" }
        }
    }
}
