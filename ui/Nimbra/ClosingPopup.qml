import QtQuick
import QtQuick.Layouts
import Nimbra

// The card that ends a script. Its `details` come between the heading and the farewell.
Popup {
    property alias details: middle.data
    property alias titleKey: title.textKey
    property alias farewellKey: farewell.textKey

    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 96
        Layout.preferredHeight: 96
        source: "Portraits/mizzle"
        radius: 48
    }
    Label {
        id: title

        objectName: "topText"
        Layout.fillWidth: true
        size: Theme.title
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    RowLayout {
        id: middle

        visible: children.length > 0
        Layout.fillWidth: true
        spacing: Theme.gap
    }
    Label {
        id: farewell

        objectName: "bottomText"
        Layout.fillWidth: true
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        objectName: "sign"
        Layout.fillWidth: true
        textKey: "chat.results.sign"
        size: Theme.small
        color: Theme.accent
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        objectName: "exitButton"
        Layout.fillWidth: true
        textKey: "chat.results.continue"
    }
}
