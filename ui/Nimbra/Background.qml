import QtQuick
import Nimbra

// Covers the screen behind everything else. Without a picture it is the evening sky.
Rectangle {
    property alias source: picture.source
    // How much the picture is darkened, from 0 to 1.
    property alias dim: shade.opacity

    objectName: "background"
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.ground }
        GradientStop { position: 1; color: Qt.tint(Theme.ground, Theme.alpha(Theme.raised, 0.45)) }
    }

    Behaviour { type: "Nimbra.Layout.BackgroundView" }

    Animator {
        id: animator
        objectName: "backgroundAnimator"
        width: parent.width
        height: parent.height
        onPlayed: shake.restart()

        Picture {
            id: picture
            objectName: "backgroundPicture"
            anchors.fill: parent
            fit: Picture.Cover
        }
    }
    Rectangle {
        id: shade
        anchors.fill: parent
        color: Theme.ground
        opacity: 0
    }
    SequentialAnimation {
        id: shake
        loops: 4

        NumberAnimation { target: animator; property: "x"; to: -9; duration: 30 }
        NumberAnimation { target: animator; property: "x"; to: 9; duration: 50 }
        NumberAnimation { target: animator; property: "x"; to: 0; duration: 30 }
    }
}
