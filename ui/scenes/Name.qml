import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.Name.BoardManager" }

    Background {}

    Column {
        objectName: "form"
        anchors { centerIn: parent; verticalCenterOffset: -30 }
        width: parent.width - 4 * Theme.margin
        visible: false
        spacing: Theme.margin

        FloatingMizzle { anchors.horizontalCenter: parent.horizontalCenter; width: 190 }

        Label {
            objectName: "infoText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: 23
            bold: true
        }

        InputField {
            objectName: "nameInput"
            width: parent.width
            height: 60
            placeholderKey: "name_entry.hint"
            characterLimit: 16
            size: Theme.heading
            horizontalAlignment: TextInput.AlignHCenter
        }

        Label {
            width: parent.width
            bottomPadding: Theme.gap
            textKey: "name_entry.note"
            horizontalAlignment: Text.AlignHCenter
            size: Theme.small
            color: Theme.muted
        }

        Button { objectName: "okButton"; width: parent.width }
    }
}
