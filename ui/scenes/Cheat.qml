import QtQuick
import QtQuick.Layouts
import Nimbra
import "../templates/Developer"

Scene {
    Behaviour { type: "Nimbra.Cheat.BoardManager" }

    Rectangle { anchors.fill: parent; color: Theme.surface }
    TitleBanner { y: 8; title: "Cheats" }

    ColumnLayout {
        x: 36
        y: 80
        width: parent.width - 36 - Theme.margin
        spacing: 14

        HeartTable {}
        Button { objectName: "heart_add_button"; Layout.fillWidth: true; text: "Apply hearts"; icon: "heart" }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
        Button { objectName: "email_recv_button"; Layout.fillWidth: true; text: "Guests reply now"; icon: "mail"; kind: "secondary" }
        RowLayout {
            spacing: 8

            Label { value: "Guests"; bold: true }
            Label { objectName: "guest_text"; Layout.fillWidth: true; color: Theme.gold; bold: true }
            InputField { objectName: "guest_input"; implicitWidth: 110; placeholder: "count" }
            Button { objectName: "guest_button"; text: "Set"; kind: "secondary" }
        }
    }
}
