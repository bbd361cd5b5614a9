import QtQuick
import Nimbra.Native

Item {
    id: bar

    property real from: 0
    property real to: 1
    property real value: 0
    property real step: 0
    property bool vertical: false
    property bool interactable: false
    property color color: Theme.accent
    property color trackColor: Theme.line
    property real thickness: vertical ? width : height
    // The room left free at both ends.
    property real inset: 0
    readonly property real share: to === from ? 0 : Math.max(0, Math.min(1, (value - from) / (to - from)))
    readonly property real span: (vertical ? height : width) - 2 * inset

    function setValue(wanted: real) {
        const stepped = step > 0 ? from + Math.round((wanted - from) / step) * step : wanted
        value = Math.max(Math.min(from, to), Math.min(Math.max(from, to), stepped))
    }

    implicitWidth: vertical ? 10 : 200
    implicitHeight: vertical ? 200 : 10

    RoundedRectangle {
        anchors.centerIn: parent
        width: bar.span
        height: bar.thickness
        rotation: bar.vertical ? -90 : 0
        radius: height / 2
        color: bar.trackColor

        RoundedRectangle {
            visible: bar.share > 0
            width: Math.max(height, parent.width * bar.share)
            height: parent.height
            radius: height / 2
            color: bar.color
        }
    }
}
