import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    id: scene

    Behaviour { type: "Nimbra.Login.BoardManager" }

    Picture { anchors.fill: parent; source: "Title/background"; fit: Picture.Cover }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.alpha(Theme.ground, 0.35) }
            GradientStop { position: 0.4; color: Theme.alpha(Theme.ground, 0.9) }
            GradientStop { position: 1; color: Theme.ground }
        }
    }

    RowLayout {
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        spacing: 2

        IconButton { objectName: "socialButton"; icon: "globe"; filled: true }
        IconButton { objectName: "helpButton"; icon: "help"; filled: true }
        IconButton { objectName: "settingButton"; icon: "settings"; filled: true }
    }

    ColumnLayout {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: loginForm.visible ? 10 : -70 }
        width: scene.width - 64
        spacing: Theme.gap

        Avatar { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 104; Layout.preferredHeight: 104; source: "Portraits/mizzle" }
        // The typed line has a box of its own, so that a letter lays out the line alone and not the whole column.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 30

            Label {
                objectName: "effectText"
                anchors.fill: parent
                leftPadding: 20
                size: Theme.small + 1
                color: Theme.accent
                wrapMode: Text.NoWrap
                verticalAlignment: Text.AlignVCenter
            }
        }

        Card {
            id: loginForm
            objectName: "loginForm"
            Layout.fillWidth: true
            implicitHeight: form.implicitHeight + Theme.margin + 4

            ColumnLayout {
                id: form
                anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.margin }
                spacing: 6

                Label { objectName: "emailTitleText"; size: Theme.small; color: Theme.muted }
                InputField { objectName: "loginIdField"; Layout.fillWidth: true }
                Label { objectName: "passwordTitleText"; Layout.topMargin: 8; size: Theme.small; color: Theme.muted }
                InputField { objectName: "loginPasswordField"; Layout.fillWidth: true; masked: true }
                Button {
                    objectName: "forgotPasswordButton"
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: -Theme.margin
                    Layout.preferredHeight: 44
                    labelName: "forgotPasswordButtonText"
                    kind: "ghost"
                    size: Theme.small
                }
            }
        }

        RowLayout {
            visible: loginForm.visible
            spacing: Theme.gap

            Button { objectName: "registerButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; labelName: "joinButtonText"; kind: "secondary" }
            Button { objectName: "loginButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; labelName: "loginButtonText" }
        }
        RowLayout {
            visible: loginForm.visible
            spacing: Theme.gap

            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
            Label { textKey: "login.or"; size: Theme.small; color: Theme.muted }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
        }
        Button { objectName: "guestButton"; Layout.fillWidth: true; labelName: "guestMode"; kind: "secondary"; icon: "person" }
        Label {
            objectName: "termsText"
            Layout.fillWidth: true
            Layout.topMargin: 4
            size: Theme.caption
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    RegisterForm { objectName: "registerContainer"; visible: false }
}
