import QtQuick

PinchArea {
    id: area

    signal touched()
    signal lifted()
    signal tapped()
    signal dragged(real dx, real dy)
    signal zoomed(real factor)

    onPinchUpdated: pinch => zoomed(pinch.scale / pinch.previousScale)

    MouseArea {
        property point last
        property real travelled: 0

        anchors.fill: parent
        z: -1
        onPressed: mouse => {
            last = mapToItem(area.parent, mouse.x, mouse.y)
            travelled = 0
            area.touched()
        }
        onPositionChanged: mouse => {
            const now = mapToItem(area.parent, mouse.x, mouse.y)
            travelled += Math.abs(now.x - last.x) + Math.abs(now.y - last.y)
            area.dragged(now.x - last.x, now.y - last.y)
            last = now
        }
        onReleased: {
            area.lifted()
            if (travelled < 10)
                area.tapped()
        }
        onCanceled: area.lifted()
        onWheel: wheel => area.zoomed(Math.pow(1.001, wheel.angleDelta.y))
    }
}
