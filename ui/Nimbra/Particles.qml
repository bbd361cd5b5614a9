import QtQuick
import Nimbra.Native

// Small pictures that fly from the centre, or from anywhere in the item, and fade.
Item {
    id: particles

    property string source: "Icons/sparkle"
    property color color: Theme.gold
    property int count: 12
    property real size: 16
    // Degrees, clockwise from straight up.
    property real direction: 0
    property real spread: 360
    property real distance: 80
    property real fall: 0
    property real seconds: 0.9
    property bool fromWholeArea: false
    property bool loops: false
    property bool running: false
    property real progress: 0

    signal finished()

    function play() {
        running = false
        running = true
    }

    function stop() {
        running = false
    }

    // The same scatter every time, so that a run can be replayed.
    function scatter(index: int, salt: int): real {
        return Math.abs(Math.sin(index * 12.9898 + salt * 78.233) * 43758.5453) % 1
    }

    // A burst plays at full speed; an endless drift follows a cycle, and rests with the window.
    NumberAnimation on progress {
        from: 0
        to: 1
        duration: particles.seconds * 1000
        running: particles.running && particles.visible && !particles.loops
        onFinished: {
            particles.running = false
            particles.finished()
        }
    }
    Cycle { id: drift; seconds: particles.seconds; rate: 30; running: particles.running && particles.visible && particles.loops }

    Repeater {
        model: particles.running ? particles.count : 0

        Picture {
            required property int index
            readonly property real age: particles.loops ? (drift.phase + index / particles.count) % 1 : particles.progress
            readonly property real angle: (particles.direction + particles.spread * (particles.scatter(index, 1) - 0.5)) * Math.PI / 180
            readonly property real way: particles.distance * (0.5 + particles.scatter(index, 2) / 2) * age * (2 - age)

            x: particles.width * (particles.fromWholeArea ? particles.scatter(index, 3) : 0.5) + Math.sin(angle) * way - width / 2
            y: particles.height * (particles.fromWholeArea ? particles.scatter(index, 4) : 0.5) - Math.cos(angle) * way
               + particles.fall * age * age - height / 2
            width: Math.round(particles.size * (0.6 + 0.4 * particles.scatter(index, 5)))
            height: width
            source: particles.source
            color: particles.color
            opacity: Math.min(1, age * 8, (1 - age) * 2)
        }
    }
}
