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
            id: nameInput
            objectName: "nameInput"
            width: parent.width
            height: 60
            placeholderKey: "name_entry.hint"
            characterLimit: 16
            counted: true
            size: Theme.heading
            horizontalAlignment: TextInput.AlignHCenter
        }

        // What more is typed is dropped: the field says so, rather than cutting the name without a word.
        Label {
            objectName: "limitText"
            width: parent.width
            opacity: nameInput.full ? 1 : 0
            textKey: "name_entry.limit"
            horizontalAlignment: Text.AlignHCenter
            size: Theme.small
            color: Theme.gold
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
