import QtQuick
import QtQuick.Layouts
import Nimbra

// The looks of a ManageAccountPopup, with the popups that it opens. It covers its parent.
Item {
    id: account

    // The regional publisher manages the account: this popup only names it and signs out.
    property bool signOutOnly: false

    component Fact: RoundedRectangle {
        property alias captionKey: caption.textKey
        property alias labelName: fact.objectName

        Layout.fillWidth: true
        implicitHeight: lines.height + 24
        radius: 14
        color: Theme.ground

        Column {
            id: lines

            anchors { left: parent.left; right: parent.right; margins: 16; verticalCenter: parent.verticalCenter }

            Label { id: caption; size: Theme.caption; color: Theme.muted }
            Label { id: fact; width: parent.width; bold: true }
        }
    }
    component Form: Popup {
        default property alias fields: fields.data
        property alias titleKey: heading.textKey
        property alias kind: ok.kind

        visible: false
        content: [
            PopupHeading { id: heading; closeName: "closebutton" },
            ColumnLayout { id: fields; objectName: "fields"; spacing: 6 },
            PopupButton { id: ok; objectName: "okButton"; textKey: "general.okay" }
        ]
    }
    component Caption: Label {
        Layout.topMargin: 6
        size: Theme.caption
        color: Theme.muted
        font.capitalization: Font.AllUppercase
    }
    component Secret: InputField {
        Layout.fillWidth: true
        masked: true
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: false

    Behaviour { type: "Nimbra.Setting.Component.ManageAccountPopup" }
    Popup {
        spacing: Theme.gap

        PopupHeading { textKey: "setting.manage_account"; closeName: "closeButton" }
        Fact { objectName: "emailPanel"; captionKey: account.signOutOnly ? "login_kit.user_id" : "register.input.title.email"; labelName: "emailText" }
        Fact { objectName: "uniqueIdPanel"; captionKey: "setting.unique_id"; labelName: "uniqueIdText" }
        RichLabel { objectName: "pleaseSignUpText"; visible: !account.signOutOnly; Layout.fillWidth: true; size: Theme.small; color: Theme.gold }
        PopupButton { objectName: "registerButton"; visible: !account.signOutOnly; labelName: "registerText" }
        PopupButton { objectName: "changeEmailButton"; visible: !account.signOutOnly; labelName: "changeEmailText"; kind: "secondary"; icon: "mail" }
        PopupButton { objectName: "changePasswordButton"; visible: !account.signOutOnly; labelName: "changePasswordText"; kind: "secondary"; icon: "key" }
        PopupButton { objectName: "logOutButton"; labelName: "logoutText"; textKey: "setting.logout"; kind: "secondary"; icon: "exit" }
        PopupButton { objectName: "deleteAccountButton"; visible: !account.signOutOnly; labelName: "deleteAccountText"; kind: "ghost"; icon: "trash"; textColor: Theme.danger }
    }
    Form {
        objectName: "emailInputPopup"
        titleKey: "setting.change_email"
        data: Behaviour { type: "Nimbra.Setting.Component.EmailInputPopup" }

        Caption { textKey: "setting.input_new_email" }
        InputField { objectName: "emailInputField"; Layout.fillWidth: true }
        Caption { textKey: "setting.input_password" }
        Secret { objectName: "passwordInputField" }
    }
    Form {
        objectName: "passwordInputPopup"
        titleKey: "setting.change_password"
        data: Behaviour { type: "Nimbra.Setting.Component.PasswordInputPopup" }

        Caption { textKey: "setting.input_old_password" }
        Secret { objectName: "oldPasswordInputField" }
        Caption { textKey: "setting.input_new_password" }
        Secret { objectName: "newPasswordInputField" }
        Caption { textKey: "setting.input_password_reenter" }
        Secret { objectName: "confirmNewPasswordInputField" }
    }
    Form {
        objectName: "deleteAccountPopup"
        titleKey: "setting.delete_account"
        kind: "danger"
        data: Behaviour { type: "Nimbra.Setting.Component.DeleteAccountPopup" }

        Caption { textKey: "setting.input_password" }
        Secret { objectName: "passwordInputField" }
        Caption { textKey: "setting.input_password_reenter" }
        Secret { objectName: "confirmPasswordInputField" }
    }
    RegisterForm { objectName: "registerContainer"; visible: false }
}
