import QtQuick
import Nimbra

Scene {
    // The table's title is an act's numeral, and also the key of its full name.
    component Episode: Item {
        id: entry

        property bool isEnding: false
        property string look
        readonly property var looks: ({
            canEnterWithNoClear: { icon: "play", color: Theme.accent },
            canReplayWithClear: { icon: "check", color: Theme.good },
            cantEnter: { icon: "lock", color: Theme.muted },
            waitingEnding: { icon: "clock", color: Theme.muted },
            normalHappyEnding: { icon: "sun", color: Theme.gold },
            crazyHappyEnding: { icon: "sparkle", color: Theme.heart }
        })
        readonly property var style: looks[look] || looks.cantEnter

        width: 440
        height: isEnding ? 120 : 92

        Behaviour { type: "Nimbra.DaltorvaneDlc.DaltorvaneDlcEpItem"; property int epItemType: entry.isEnding ? 1 : 0 }
        Rectangle { objectName: "connectedLine"; x: 40; width: 4; height: 20; color: "#B3A6FF" }
        Column {
            objectName: "breakenLine"
            x: 40
            y: 2
            spacing: 2

            Repeater { model: 3; RoundedRectangle { width: 4; height: 4; radius: 2; color: Theme.line } }
        }
        Pressable {
            objectName: "epButton"
            anchors { fill: parent; topMargin: entry.isEnding ? 26 : 20 }

            Card { anchors.fill: parent; border { width: entry.isEnding ? 2 : 1; color: Theme.alpha(entry.style.color, 0.55) } }
            RoundedRectangle {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 52
                radius: 26
                color: Theme.alpha(entry.style.color, 0.16)

                Label { id: numeral; objectName: "contentText"; anchors.centerIn: parent; size: Theme.heading; bold: true; color: entry.style.color }
            }
            Label {
                anchors { fill: parent; margins: 8; leftMargin: 84; rightMargin: 60 }
                textKey: numeral.value
                minSize: Theme.caption
                bold: true
                color: entry.style.color === Theme.muted ? Theme.muted : Theme.text
                verticalAlignment: Text.AlignVCenter
            }
            Icon {
                objectName: entry.look
                anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
                name: entry.style.icon
                color: entry.style.color
            }
        }
    }

    Behaviour { type: "Nimbra.DaltorvaneDlc.DaltorvaneDlcBoardManager" }

    ScreenFrame {
        source: "Specials/theatre"
        dim: 0.75
        actions: IconButton { objectName: "helpButton"; icon: "help" }

        Item {
            objectName: "panelComp"
            anchors.fill: parent

            Behaviour { type: "Nimbra.DaltorvaneDlc.DaltorvaneDlcPanel" }

            ScrollView {
                objectName: "scrollRect"
                anchors { fill: parent; bottomMargin: 76 }

                Column {
                    objectName: "scrollContent"
                    x: Theme.margin

                    Picture { width: 440; height: 116; source: "Specials/daltorvane_banner"; fit: Picture.Cover; radius: Theme.radius }
                    Episode { objectName: "episode_1" }
                    Episode { objectName: "episode_2" }
                    Episode { objectName: "episode_3" }
                    Episode { objectName: "episode_4" }
                    Episode { id: ending; objectName: "endingSlot"; isEnding: true }
                }
            }
            Button {
                objectName: "resetButton"

                property bool canReset: false

                anchors { bottom: parent.bottom; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
                kind: "secondary"
                icon: "refresh"
                textKey: "daltorvane.reset"
                textColor: canReset ? Theme.text : Theme.alpha(Theme.muted, 0.6)
            }
            Animator {
                id: result
                objectName: "resultAni"
                anchors.fill: parent
                onPlayed: reveal.restart()

                Behaviour { type: "Nimbra.DaltorvaneDlc.AnimationEvent" }
                Blocker { visible: reveal.running }
                Particles { id: sparks; x: 240; y: 556; count: 26; distance: 220; size: 24; seconds: 1.3 }
                SequentialAnimation {
                    id: reveal

                    ScriptAction { script: result.fired("waitEnding") }
                    SequentialAnimation {
                        loops: 3
                        NumberAnimation { target: ending; property: "scale"; to: 1.04; duration: 200; easing.type: Easing.OutSine }
                        NumberAnimation { target: ending; property: "scale"; to: 1; duration: 200; easing.type: Easing.InSine }
                    }
                    ScriptAction { script: { sparks.play(); result.fired("setEnding") } }
                    PauseAnimation { duration: 1300 }
                    ScriptAction { script: result.fired("setResultPopup") }
                }
            }
        }
    }
    Layer { objectName: "Elements"; order: 50 }
}
