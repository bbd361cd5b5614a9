import QtQuick
import Nimbra.Native

ProgressBar {
    id: slider

    property alias handleName: knob.objectName

    signal released()

    function follow(mouse) {
        const along = vertical ? height - mouse.y : mouse.x
        setValue(from + (to - from) * (along - inset) / span)
    }

    implicitWidth: vertical ? Theme.target : 200
    implicitHeight: vertical ? 200 : Theme.target
    interactable: true
    thickness: 6
    inset: 12
    opacity: interactable ? 1 : Theme.dimmed

    RoundedRectangle {
        id: knob
        x: slider.vertical ? (slider.width - width) / 2 : slider.share * slider.span
        y: slider.vertical ? (1 - slider.share) * slider.span : (slider.height - height) / 2
        width: 2 * slider.inset
        height: width
        radius: width / 2
        color: area.pressed ? slider.color : Theme.text
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: slider.interactable
        preventStealing: true
        onPressed: mouse => slider.follow(mouse)
        onPositionChanged: mouse => slider.follow(mouse)
        onReleased: slider.released()
    }
}
