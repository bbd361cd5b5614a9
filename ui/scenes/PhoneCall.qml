import QtQuick
import Nimbra

Scene {
    id: scene

    component Dial: Pressable {
        id: dial

        property alias icon: glyph.name
        property alias textKey: caption.textKey
        property alias color: disc.color
        property alias ink: glyph.color

        y: scene.height - 152
        width: 140
        height: 116

        RoundedRectangle {
            id: disc

            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            radius: 40
            color: Theme.raised

            Icon { id: glyph; anchors.centerIn: parent; size: 34 }
        }
        Label { id: caption; y: 90; width: parent.width; size: Theme.small; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    }

    Behaviour { type: "Nimbra.Phone.BoardManager" }

    Background { source: "Phone/backdrop" }

    Item {
        id: caller

        anchors.horizontalCenter: parent.horizontalCenter
        y: talking.visible ? 56 : 140
        width: 176
        height: 176

        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

        RoundedRectangle { anchors { fill: parent; margins: -4 } radius: width / 2; color: talking.visible ? Theme.good : Theme.text }
        Avatar { objectName: "characterImage"; width: parent.width }
        Label {
            objectName: "characterName"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: talking.visible ? 14 : 60 }
            size: 32
            bold: true
        }
    }

    Item {
        id: ringing

        objectName: "callingPanel"
        anchors.fill: parent

        Label { objectName: "callingText"; anchors.horizontalCenter: parent.horizontalCenter; y: 40; color: Theme.muted; characterSpacing: 4 }
        WaitingPulse { x: (parent.width - width) / 2; y: caller.y + (caller.height - height) / 2; width: 290; height: 290; color: answer.visible ? Theme.good : Theme.accent }
        CallingDots { objectName: "connectWaitingAnim"; anchors.horizontalCenter: parent.horizontalCenter; y: 450 }
        RoundedRectangle {
            objectName: "callingAnim"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 438
            width: 100
            height: 42
            radius: 21
            color: Theme.alpha(Theme.ground, 0.6)

            Icon {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "bell"
                size: 22
                color: Theme.gold

                SequentialAnimation on rotation {
                    running: ringing.visible && answer.visible
                    loops: Animation.Infinite

                    NumberAnimation { to: 18; duration: 90 }
                    NumberAnimation { to: -18; duration: 180 }
                    NumberAnimation { to: 0; duration: 90 }
                    PauseAnimation { duration: 640 }
                }
            }
            Label { objectName: "countText"; x: 50; anchors.verticalCenter: parent.verticalCenter; size: Theme.title; bold: true; lineHeight: 1 }
        }
        Dial { id: answer; objectName: "answerButton"; x: 276; icon: "phone"; textKey: "phonecall.answer"; color: Theme.good; ink: Theme.accentText }
    }

    Item {
        id: talking

        objectName: "answeredPanel"
        visible: false
        anchors.fill: parent

        Behaviour { type: "Nimbra.Phone.Engine" }

        Pressable { objectName: "goNextCommandButton"; anchors.fill: parent }
        Card {
            x: Theme.margin
            y: 318
            width: parent.width - 2 * x
            height: 196
            radius: 22
            color: Theme.alpha(Theme.ground, 0.78)

            EvenLabel {
                objectName: "subtitleText"
                anchors { fill: parent; margins: 20 }
                size: 22
                minSize: 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Dial { objectName: "pauseButton"; x: 276; icon: "pause"; textKey: "chat.button_pause" }
        Dial { objectName: "playButton"; visible: false; x: 276; icon: "play"; textKey: "chat.button_play"; color: Theme.accent; ink: Theme.accentText }
    }

    Row {
        objectName: "headphoneHint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: scene.height - 226
        spacing: 8

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; source: "Phone/headphones"; color: Theme.muted }
        Label { anchors.verticalCenter: parent.verticalCenter; textKey: "phonecall.headphones"; size: Theme.small; lineHeight: 1; color: Theme.muted }
    }
    Dial {
        objectName: "hangUpButton"
        // Under the sheet of a choice's answers, which may begin below its top, it would show a sliver of itself.
        opacity: Array.from(scene.popups.children).some(child => child.sheetTop !== undefined) ? 0 : 1
        x: talking.visible || answer.visible ? 64 : (parent.width - width) / 2
        icon: "hang-up"
        textKey: "phonecall.hang_up"
        color: Theme.danger
        ink: Theme.accentText
    }
}
