import QtQuick
import Nimbra
import Nimbra.Native

Scene {
    id: scene

    Behaviour { type: "Nimbra.Title.BoardManager" }

    Animator {
        objectName: "backgroundView"
        anchors.fill: parent

        Behaviour { type: "Nimbra.Title.TitleBackgroundView"; property Item backgroundAnimator: parent }
        Picture { objectName: "backgroundPicture"; anchors.fill: parent; fit: Picture.Cover; source: "Title/background" }
    }

    Column {
        objectName: "logoGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(scene.height * 0.13)
        spacing: 14

        Picture { objectName: "titleLogo"; width: 330; height: 101; source: "Title/logo_ko" }
        Label {
            width: 330
            textKey: "title.subtitle"
            horizontalAlignment: Text.AlignHCenter
            characterSpacing: 10
            color: Theme.gold
        }
    }

    FloatingMizzle { x: 44; y: Math.round(scene.height * 0.47); rate: 15 }

    Pressable { objectName: "startButton"; anchors.fill: parent; visible: false }

    Label {
        id: invitation

        // Fades out in a second, faster towards the end, and back in as it went.
        property bool pulses: false
        readonly property real fall: pulse.phase < 0.5 ? 2 * pulse.phase : 2 - 2 * pulse.phase

        objectName: "tabOnTouch"
        // No wider than its words, so that each step of the pulse redraws no more.
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
        width: Math.min(implicitWidth, parent.width)
        opacity: 1 - fall * fall
        layer.enabled: true
        layer.textureSize: Qt.size(Math.ceil(width * Host.density), Math.ceil(height * Host.density))
        horizontalAlignment: Text.AlignHCenter
        size: Theme.heading
        characterSpacing: 8

        Cycle { id: pulse; seconds: 2; rate: 15; running: invitation.pulses && invitation.visible }
    }

    IconButton {
        objectName: "settingButton"
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        visible: false
        icon: "settings"
        color: Theme.muted
    }
}
