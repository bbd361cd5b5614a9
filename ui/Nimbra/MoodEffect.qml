import QtQuick
import Nimbra

// A picture that pops up beside the chat, sways and fades.
ScriptEffect {
    id: effect

    property alias source: picture.source
    property alias picture: picture
    property real rise: 30
    property real sway: 6
    property real swings: 2

    seconds: 2.4

    Picture {
        id: picture

        objectName: "picture"
        x: effect.width * 0.78 - width / 2
        y: effect.height * 0.52 - height / 2 - effect.rise * effect.progress
        opacity: effect.presence
        scale: Math.min(1, 0.4 + effect.progress * 5)
        rotation: effect.sway * Math.sin(effect.progress * effect.swings * 2 * Math.PI)
    }
}
