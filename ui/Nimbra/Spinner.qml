import QtQuick

// Three drops that fall in turn.
Item {
    id: spinner

    property real size: 44
    property color color: Theme.accent
    property real phase: 0

    implicitWidth: size
    implicitHeight: size

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }

    Repeater {
        model: 3

        Rectangle {
            required property int index
            readonly property real swing: Math.sin((spinner.phase - index / 6) * 2 * Math.PI)

            x: index * spinner.width * 0.38
            y: (spinner.height - height) / 2 + swing * spinner.height * 0.2
            width: spinner.width * 0.24
            height: width
            radius: width / 2
            color: spinner.color
            opacity: 0.7 + 0.3 * swing
        }
    }
}
