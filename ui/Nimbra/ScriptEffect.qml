import QtQuick
import Nimbra

// A short effect over the whole screen. What it draws follows `progress`; at the end it removes itself.
Animator {
    id: effect

    property real seconds: 1
    property real progress: 0
    // Up quickly at the start, and down again at the end.
    readonly property real presence: Math.min(1, progress * 7, (1 - progress) * 4)

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    onPlayed: run.restart()

    Behaviour { type: "Nimbra.Animate.Effect" }

    NumberAnimation {
        id: run

        target: effect
        property: "progress"
        from: 0
        to: 1
        duration: 1000 * effect.seconds / effect.speed
        onFinished: effect.fired("finished")
    }
}
