import QtQuick
import Nimbra

Item {
    id: splash

    readonly property bool playing: spread.running
    property real phase: 0

    function play() { spread.restart() }
    function stop() { spread.stop() }

    width: 64
    height: 64

    NumberAnimation { id: spread; target: splash; property: "phase"; from: 0; to: 1; duration: 320; easing.type: Easing.OutCubic }
    Item {
        anchors.fill: parent
        visible: splash.playing
        opacity: 0.8 * (1 - splash.phase)

        RoundedRectangle {
            anchors.centerIn: parent
            width: 12 + 36 * splash.phase
            height: width
            radius: width / 2
            color: "transparent"
            border { width: 2; color: Theme.accent }
        }
        Repeater {
            model: 6

            RoundedRectangle {
                required property int index

                x: 30 + Math.cos(index * Math.PI / 3) * (10 + 22 * splash.phase)
                y: 30 + Math.sin(index * Math.PI / 3) * (10 + 22 * splash.phase)
                width: 4
                height: 4
                radius: 2
                color: Theme.accent
            }
        }
    }
}
