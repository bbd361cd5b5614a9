import QtQuick
import QtQuick.Layouts
import Nimbra.Native

// A modal card. Its children form a column; `overlay` takes items that float on the card, such as a close button.
Item {
    id: popup

    default property alias content: column.data
    property alias overlay: floating.data
    property alias spacing: column.spacing
    readonly property alias card: card
    property real cardWidth: 416
    property real padding: 24

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    onVisibleChanged: if (visible) entrance.restart()

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        Blocker {}
    }

    Card {
        id: card

        anchors.centerIn: parent
        width: popup.cardWidth
        height: Math.min(popup.height - 2 * Theme.gap, Math.ceil(column.implicitHeight) + 2 * popup.padding)
        radius: Theme.radius + 8
        border.color: Theme.line

        // The loops that it hides rest.
        Cover {}
        NumberAnimation on scale {
            id: entrance
            from: 0.94
            to: 1
            duration: 130
            easing.type: Easing.OutCubic
        }

        ColumnLayout {
            id: column
            anchors { fill: parent; margins: popup.padding }
            spacing: 16
        }

        Item {
            id: floating
            anchors.fill: parent
        }
    }
}
