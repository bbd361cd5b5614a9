import QtQuick
import QtQuick.Layouts
import Nimbra

ClosingPopup {
    component Tally: RoundedRectangle {
        property alias source: picture.source
        property alias amountName: amount.objectName
        property alias captionKey: caption.textKey

        Layout.fillWidth: true
        implicitHeight: 104
        radius: Theme.radius
        color: Theme.raised

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            spacing: 10

            Picture { id: picture; width: 40; height: 40 }
            Label { id: amount; height: 40; size: 34; bold: true; lineHeight: 1; verticalAlignment: Text.AlignVCenter }
        }
        Label {
            id: caption

            y: 68
            width: parent.width
            size: Theme.small
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    objectName: "chatResults"
    titleKey: "chat.results.title"
    farewellKey: "chat.results.farewell"
    details: [
        Tally { source: "Currency/heart"; amountName: "sumAmountText"; captionKey: "chat.results.hearts" },
        Tally { source: "Currency/hourglass"; amountName: "hourGlassAmountText"; captionKey: "chat.results.hourglasses" }
    ]

    Behaviour { type: "Nimbra.Chat.Component.ChatResultsDisplay" }
}
