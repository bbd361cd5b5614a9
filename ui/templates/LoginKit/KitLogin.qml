import QtQuick
import QtQuick.Layouts
import Nimbra

Card {
    id: sheet

    property string address
    property bool offline: false

    objectName: "kitLogin"
    x: 32
    y: parent ? parent.height - height - 44 : 0
    width: parent ? parent.width - 64 : 0
    height: column.implicitHeight + 2 * Theme.margin
    radius: Theme.radius + 8
    border.color: Theme.line

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Theme.margin }
        spacing: 16

        RowLayout {
            spacing: 14

            Picture { Layout.preferredWidth: 52; Layout.preferredHeight: 52; source: "Splash/publisher" }
            ColumnLayout {
                spacing: 0

                Label { Layout.fillWidth: true; textKey: "login_kit.title"; size: Theme.heading; bold: true }
                Label {
                    Layout.fillWidth: true
                    value: sheet.offline ? Tr.text("general.network_connect_error") : sheet.address || Tr.text("login_kit.guest")
                    size: Theme.small
                    color: sheet.offline ? Theme.danger : Theme.muted
                }
            }
        }
        Button { objectName: "continueButton"; Layout.fillWidth: true; textKey: "login_kit.continue" }
    }
}
