import QtQuick
import Nimbra.Native

// Three drops that fall in turn.
Item {
    id: spinner

    property real size: 44
    property color color: Theme.accent
    readonly property real phase: fall.phase

    implicitWidth: size
    implicitHeight: size

    Cycle { id: fall; seconds: 0.9; rate: 30; running: spinner.visible }

    Repeater {
        model: 3

        RoundedRectangle {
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
