import QtQuick
import QtQuick.Layouts
import Nimbra

Card {
    id: banner

    property int row: 0

    objectName: "messageBanner"
    // Beneath the popups of the layer it is put on: a text that arrives does not come between a player and a question.
    z: -1
    x: 10
    y: 10 + row * (height + 8)
    width: parent ? parent.width - 2 * x : 0
    height: 88
    radius: 22
    color: Theme.raised
    border.color: Theme.alpha(Theme.accent, 0.5)

    NumberAnimation on opacity { from: 0.2; to: 1; duration: 160 }

    Behaviour { type: "Nimbra.Component.SelfDestruction" }
    Behaviour { type: "Nimbra.Component.Transitory.TextMessagePopUp" }

    Blocker {}
    RowLayout {
        anchors { fill: parent; leftMargin: 14; rightMargin: close.visible ? 2 : 14 }
        spacing: 0

        Avatar { objectName: "npcImage"; Layout.preferredWidth: 52; Layout.preferredHeight: 52; source: "Portraits/mizzle" }
        Column {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 8
            spacing: 2

            Label { objectName: "fromText"; width: parent.width; size: Theme.small; bold: true; color: Theme.accent }
            Label {
                objectName: "previewText"
                width: parent.width
                size: Theme.small
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Button { objectName: "goToMessageButton"; implicitWidth: 92; implicitHeight: 44; size: Theme.small }
        IconButton { id: close; objectName: "closeButton"; icon: "close"; size: 18; color: Theme.muted }
    }
}
