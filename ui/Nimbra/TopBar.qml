import QtQuick
import Nimbra.Native

// The clock, the player's hearts and hourglasses, and the way to the settings.
Item {
    id: bar

    property bool showsSettings: true

    component Counter: RoundedRectangle {
        property alias picture: sign.source
        property alias digitsName: digits.objectName

        width: Math.max(64, digits.x + digits.width + 14)
        height: 34
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        color: Theme.alpha(Theme.raised, 0.85)

        Picture { id: sign; x: 10; y: 7; width: 20; height: 20 }
        Row {
            id: digits

            // The number that the digit pictures show.
            property string text

            x: 37
            y: 9
        }
    }

    objectName: "topBar"
    width: parent ? parent.width : 0
    height: 52

    Behaviour { type: "Nimbra.Layout.Tray" }

    StatusClock {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
    }
    Row {
        anchors { right: parent.right; rightMargin: settings.visible ? 8 : Theme.margin }
        height: parent.height
        spacing: 8

        Pressable {
            objectName: "heartButton"
            width: hearts.width
            height: parent.height

            Counter { id: hearts; picture: "Currency/heart"; digitsName: "heartAmount" }
        }
        Counter { picture: "Currency/hourglass"; digitsName: "hourGlassAmount" }
        IconButton {
            id: settings
            objectName: "settingButton"
            visible: bar.showsSettings
            anchors.verticalCenter: parent.verticalCenter
            icon: "settings"
            color: Theme.muted
        }
    }
}
