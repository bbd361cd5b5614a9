import QtQuick
import Nimbra.Native

// Three rings that glow in turn, from the inside out. The innermost is two thirds as wide as the item.
Item {
    id: rings

    property color color: Theme.accent

    component Ring: RoundedRectangle {
        anchors.centerIn: parent
        height: width
        radius: width / 2
        color: "transparent"
        opacity: 0
        border.width: 2
    }

    implicitWidth: 240
    implicitHeight: 240

    Behaviour { type: "Nimbra.WaitingCallAnim" }

    Ring { objectName: "pulse1"; width: rings.width * 4 / 6; border.color: Theme.alpha(rings.color, 0.8) }
    Ring { objectName: "pulse2"; width: rings.width * 5 / 6; border.color: Theme.alpha(rings.color, 0.5) }
    Ring { objectName: "pulse3"; width: rings.width; border.color: Theme.alpha(rings.color, 0.25) }
}
