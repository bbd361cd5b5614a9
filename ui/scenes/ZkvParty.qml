import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    component Digit: Picture {
        property real size: 36

        width: Math.round(size * 20 / 28)
        height: size
        source: "Digits/0"
        color: Theme.gold
    }

    Behaviour { type: "Nimbra.ZkvParty.BoardManager" }
    Background { source: "Party/hall" }
    Item {
        objectName: "guestDisplay"
        anchors.fill: parent

        Behaviour { type: "Nimbra.ZkvParty.Component.GuestDisplay" }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            width: count.width + 48
            height: 60
            radius: 30

            Row {
                id: count
                anchors.centerIn: parent

                Label { anchors.verticalCenter: parent.verticalCenter; rightPadding: Theme.gap; textKey: "party.guests"; lineHeight: 1; bold: true }
                Digit { objectName: "digitImage1" }
                Digit { objectName: "digitImage2" }
            }
        }
        Item { objectName: "partyRoom"; anchors.fill: parent }
        Card {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            height: 204

            Label { objectName: "speakerName"; x: Theme.margin; y: 16; size: Theme.heading; bold: true; color: Theme.gold }
            Label { objectName: "speakerText"; x: Theme.margin; y: 52; width: parent.width - 2 * x; height: 80; minSize: Theme.caption }
            Button { objectName: "continueButton"; anchors { right: parent.right; bottom: parent.bottom; margins: 16 } textKey: "party.next" }
        }
    }
    Popup {
        objectName: "statusPopup"
        visible: false

        Behaviour { type: "Nimbra.ZkvParty.Component.GuestStatusPopup" }
        PopupTitle { objectName: "result" }
        Row {
            Layout.alignment: Qt.AlignHCenter

            Digit { objectName: "resultDigit1"; size: 98 }
            Digit { objectName: "resultDigit2"; size: 98 }
        }
        Picture { objectName: "gradeImage"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 240; Layout.preferredHeight: 48 }
        PopupText { labelName: "comment" }
        Label { objectName: "signText"; Layout.fillWidth: true; size: Theme.small; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
        PopupButton { objectName: "startPartyButton"; textKey: "party.start"; icon: "party" }
    }
}
