import QtQuick
import QtQuick.Layouts
import Nimbra

Item {
    objectName: "registerPopup"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Behaviour { type: "Nimbra.UI.Popup.RegisterPopup" }

    Popup {
        spacing: Theme.gap

        PopupHeading { textKey: "register.register"; closeName: "CloseButton" }
        InputField { objectName: "registerEmailField"; Layout.fillWidth: true; placeholderKey: "register.input.title.email" }
        InputField { objectName: "registerPasswordField"; Layout.fillWidth: true; placeholderKey: "register.input.title.password"; masked: true }
        InputField {
            objectName: "registerRetypePasswordField"
            Layout.fillWidth: true
            placeholderKey: "register.input.title.confirm_password"
            masked: true
        }
        RowLayout {
            CheckBox { objectName: "registerAgreeCheckbox"; Layout.fillWidth: true; textKey: "register.agree_terms" }
            IconButton { objectName: "ViewTermsButton"; icon: "book"; filled: true }
        }
        DocumentView { objectName: "registerTermsContainer"; Layout.maximumHeight: 220; visible: false; labelName: "termsText" }
        Button { objectName: "SubMitButton"; Layout.fillWidth: true; textKey: "register.register" }
    }
}
