import QtQuick
import Nimbra

// What a screen needs in order to start a story's prologue: the dark curtain and the opening video.
Layer {
    objectName: "prologue"
    order: 40

    Behaviour { type: "Nimbra.Control.Prologue" }

    Rectangle {
        id: curtain
        objectName: "blackFade"
        anchors.fill: parent
        visible: false
        color: "#05070F"

        NumberAnimation on opacity { running: curtain.visible; from: 0; to: 1; duration: 700 }
        Blocker {}
    }

    VideoScreen {}
}
