import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.ChatroomList.BoardManager" }

    ScreenFrame {
        ScrollView {
            objectName: "scrollRect"
            anchors.fill: parent

            Column {
                objectName: "scrollContent"

                // Room below the end, so that the last screenful begins at a block.
                property real endRoom: 0

                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                bottomPadding: 28 + endRoom
                spacing: 10
            }
        }
    }

    // Radio static rolling over the screen.
    Item {
        id: interference
        objectName: "HackingShader"

        // From 0 to 2.
        property real tracking: 0

        anchors.fill: parent
        visible: false

        Repeater {
            model: 16

            Rectangle {
                required property int index

                x: Math.sin(index * 7 + interference.tracking * 23) * 70
                y: (index * 131 + interference.tracking * 170) % interference.height
                width: interference.width
                height: 2 + index % 4 * 5 * interference.tracking
                color: [Theme.text, Theme.accent, Theme.heart, "black"][index % 4]
                opacity: interference.tracking * 0.13
            }
        }
    }
}
