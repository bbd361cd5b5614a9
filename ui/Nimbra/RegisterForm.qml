import QtQuick
import QtQuick.Layouts
import Nimbra

// The looks of a RegisterContainer. It covers its parent.
Item {
    // A mark with its button, and a text that opens what it is about. The parts are named after `stem`.
    component Agreement: RowLayout {
        id: agreement
        property string stem

        Layout.fillWidth: true
        spacing: 0

        CheckBox {
            objectName: agreement.stem + "Toggle"
            Layout.preferredWidth: Theme.target

            Pressable { objectName: agreement.stem + "ToggleButton"; anchors.fill: parent }
        }
        Pressable {
            objectName: agreement.stem + "Button"
            Layout.fillWidth: true
            implicitHeight: Theme.target + 4

            Label {
                objectName: agreement.stem + "Text"
                anchors { fill: parent; rightMargin: 26 }
                size: Theme.small + 1
                verticalAlignment: Text.AlignVCenter
            }
            Icon {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "forward"
                size: 18
                color: Theme.muted
            }
        }
    }

    component Entry: ColumnLayout {
        property alias titleKey: title.textKey
        property alias fieldName: field.objectName
        property alias masked: field.masked
        property alias placeholderKey: field.placeholderKey
        property alias warningName: warning.objectName
        property alias warningKey: warning.textKey

        Layout.fillWidth: true
        spacing: 5

        Label { id: title; size: Theme.small; color: Theme.muted }
        InputField { id: field; Layout.fillWidth: true; Layout.preferredHeight: Theme.target }
        Label { id: warning; Layout.fillWidth: true; visible: false; size: Theme.caption; color: Theme.danger }
    }

    component Document: Popup {
        PopupHeading { labelName: "titleText"; closeName: "CloseButton" }
        DocumentView { labelName: "text" }
        Button { objectName: "OkayButton"; Layout.fillWidth: true; textKey: "general.okay" }
    }

    component DatePart: InputField {
        Layout.fillWidth: true
        Layout.preferredWidth: 30 + 20 * characterLimit
        digitsOnly: true
        characterLimit: 2
        horizontalAlignment: Text.AlignHCenter
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Behaviour { type: "Nimbra.Setting.Component.RegisterContainer" }

    Popup {
        cardWidth: 440

        PopupHeading { textKey: "register.register"; closeName: "closeButton" }

        ColumnLayout {
            objectName: "termViewObject"
            spacing: 4

            CheckBox {
                objectName: "allAgreementToggle"
                Layout.fillWidth: true

                Label { x: Theme.target; anchors.verticalCenter: parent.verticalCenter; textKey: "term.all"; bold: true }
                Pressable { objectName: "allAgreementToggleButton"; anchors.fill: parent }
            }
            Agreement { stem: "useTerm" }
            Agreement { stem: "privateTerm" }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
            Agreement { stem: "ageTerm" }
            Button { objectName: "nextButton"; Layout.fillWidth: true; Layout.topMargin: Theme.gap; textKey: "term.next" }
        }

        ColumnLayout {
            objectName: "accountRegistrationViewObject"
            visible: false
            spacing: Theme.gap

            Label { Layout.fillWidth: true; textKey: "register.info"; size: Theme.small }
            Entry {
                titleKey: "register.input.title.email"
                fieldName: "registerEmailField"
                warningName: "warnning_email_text"
                warningKey: "register.email.warnning"
            }
            Entry {
                titleKey: "register.input.title.confirm_email"
                fieldName: "registerRetypeEmailField"
                warningName: "warnning_confirm_email_text"
                warningKey: "register.email.wrong"
            }
            Entry {
                titleKey: "register.input.title.password"
                fieldName: "registerPasswordField"
                masked: true
                placeholderKey: "register.pass.hold"
                warningName: "warnning_password_text"
                warningKey: "register.pass.warnning"
            }
            Entry {
                titleKey: "register.input.title.confirm_password"
                fieldName: "registerRetypePasswordField"
                masked: true
                warningName: "warnning_confirm_password_text"
                warningKey: "register.pass.wrong"
            }
            Button { objectName: "registerConfirmButton"; Layout.fillWidth: true; Layout.topMargin: 6; textKey: "general.confirm" }
        }
    }

    Item {
        objectName: "useTermPopup"
        anchors.fill: parent
        visible: false

        Behaviour { type: "Nimbra.PopupAcceptTerms" }
        Document {}
    }
    Item {
        objectName: "privateTermPopup"
        anchors.fill: parent
        visible: false

        Behaviour { type: "Nimbra.PopupAcceptTermsPurchase" }
        Document {}
    }
    Item {
        objectName: "agePopup"
        anchors.fill: parent
        visible: false

        Behaviour { type: "Nimbra.PopupAge" }
        Popup {
            PopupHeading { labelName: "BirthText"; closeName: "CloseButton" }
            Label { objectName: "BirthNoticeText"; Layout.fillWidth: true; size: Theme.small; color: Theme.muted }
            RowLayout {
                spacing: 8

                DatePart { objectName: "InputYear"; placeholderKey: "term.birth.year"; characterLimit: 4 }
                DatePart { objectName: "InputMonth"; placeholderKey: "term.birth.month" }
                DatePart { objectName: "InputDate"; placeholderKey: "term.birth.day" }
            }
            Button { objectName: "OkayButton"; Layout.fillWidth: true; textKey: "general.okay" }
        }
    }
}
