import QtQuick
import Nimbra

Scene {
    id: scene

    // Bands of code that cross the screen, all in one direction or all in the other.
    component CodeSweep: Item {
        id: sweep

        property int direction: 1
        property real progress: 0

        visible: false
        width: parent.width
        height: parent.height

        NumberAnimation on progress { running: sweep.visible; from: 0; to: 1; duration: 1900 }

        Repeater {
            model: 8

            Rectangle {
                required property int index
                readonly property real travel: Math.max(0, Math.min(1, sweep.progress * 1.5 - (index * 3 % 8) / 14))

                x: sweep.direction * sweep.width * Math.pow(2 * travel - 1, 3)
                y: index * height
                width: sweep.width
                height: Math.ceil(sweep.height / 8)
                color: "#F204100F"
                clip: true

                Picture { objectName: "codeComponent"; y: -100 * (parent.index % 7); source: "Chat/Hacker/code1" }
            }
        }
    }

    Behaviour { type: "Nimbra.Chat.Engine" }

    Item {
        objectName: "DialogueBoardManager"

        Behaviour { type: "Nimbra.Dialogue.BoardManager" }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    Background {
        source: "Chat/Sky/evening"
    }
    Picture {
        objectName: "CommonBackground"
        visible: false
        anchors.fill: parent
        fit: Picture.Cover

        Behaviour {
            type: "Nimbra.UI.Utility.StateController"
            property string changeTargetSprites: "Chat/Hacker/common,Chat/Hacker/common,Chat/Hacker/common2"
        }
    }
    Picture {
        objectName: "hackerImage"
        visible: false
        anchors.fill: parent
        fit: Picture.Cover

        Picture {
            objectName: "HackerCode"
            anchors.fill: parent
            fit: Picture.Cover
            opacity: 0.16
        }
    }

    ChatList {
        id: list

        popups: scene.popups
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top }
    }
    // Light enough that the lines to be answered stay easy to read.
    Rectangle {
        objectName: "alphaMaskImage"
        visible: false
        anchors.fill: list
        color: Theme.alpha(Theme.ground, input.answers ? 0.08 : 0.28)
    }

    Item {
        objectName: "hackingObject"
        visible: false
        anchors.fill: list
        clip: true

        CodeSweep {
            objectName: "hackerAnimForward"

            Behaviour { type: "Nimbra.Dialogue.HackingAinm" }
        }
        CodeSweep {
            objectName: "hackerAnimOpposite"
            direction: -1

            Behaviour { type: "Nimbra.Dialogue.HackingAinm" }
        }
    }
    Item {
        objectName: "hacking02Obj"
        visible: false
        anchors.fill: list

        Behaviour {
            type: "Nimbra.Chat.Component.Hacking02"
            property real speed: 40
            property real waitTime: 0.05
        }
        Rectangle {
            objectName: "backRect"
            anchors.fill: parent
            color: "#E6140507"
            clip: true

            Column {
                objectName: "frontRect"

                Repeater {
                    model: 3

                    Picture { source: "Chat/Hacker/code4" }
                }
            }
        }
    }
    Animator {
        id: secure

        objectName: "secureObj"
        visible: false
        anchors.fill: list
        onPlayed: locking.restart()

        Behaviour { type: "Nimbra.Chat.Component.Secure" }
        Rectangle { anchors.fill: parent; color: "#B30A2A4A" }
        Picture { id: shield; anchors.centerIn: parent; source: "Chat/Effects/shield" }

        SequentialAnimation {
            id: locking

            NumberAnimation { target: shield; property: "scale"; from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
            PauseAnimation { duration: 1100 }
            ScriptAction { script: secure.fired("finished") }
        }
    }
    Animator {
        id: normal

        objectName: "normalObj"
        visible: false
        anchors.fill: list
        onPlayed: clearing.restart()

        Behaviour { type: "Nimbra.Chat.Component.NormalEffect" }
        Rectangle { id: glow; anchors.fill: parent; color: Theme.text }
        Particles { objectName: "particle"; anchors.fill: parent; fromWholeArea: true; count: 28; size: 26; seconds: 1.3 }

        NumberAnimation {
            id: clearing

            target: glow
            property: "opacity"
            from: 0.7
            to: 0
            duration: 1400
            onFinished: normal.fired("finished")
        }
    }

    Rectangle {
        id: header

        objectName: "topUi"
        width: parent.width
        height: 64
        color: Theme.ground

        // What the right end of the bar holds, with the room of the pause mark whether it shows or not, so that the
        // title keeps its place and its size as the chat pauses and plays.
        readonly property real rightEnd: Math.max(60, width - pause.x + 8)

        IconButton { objectName: "backButton"; x: 6; y: 8; icon: "back" }
        IconButton { objectName: "CloseButton"; visible: false; x: 6; y: 8; icon: "close" }
        // The title takes the room between the back button and what the right end holds. It has the largest size at
        // which its names fit on two lines, each name whole on one line, and keeps the smallest size it has needed
        // through the chat, so that it does not change size as names come and go. Past the smallest size it wraps as
        // it must and ends in an ellipsis: Qt's own fitting can leave the last names out with no sign that they are
        // missing.
        Label {
            id: title

            property real keptSize: 19

            function measure(line) {
                ruler.text = line
                return ruler.advanceWidth
            }

            // The names laid out on at most two lines at this size, or "" where they do not fit.
            function laidOut(names, size) {
                ruler.font.pixelSize = size
                const room = title.width - 1
                const whole = names.join(", ")
                if (measure(whole) <= room)
                    return whole
                let best = ""
                let bestWidth = room + 1
                for (let at = 1; at < names.length; ++at) {
                    const first = names.slice(0, at).join(", ") + ","
                    const second = names.slice(at).join(", ")
                    const wider = Math.max(measure(first), measure(second))
                    if (wider < bestWidth) {
                        best = first + "\n" + second
                        bestWidth = wider
                    }
                }
                return best
            }

            function fit() {
                if (title.width <= 0)
                    return
                const names = value.split(", ")
                let size = keptSize
                for (; size > 12; --size) {
                    const lines = laidOut(names, size)
                    if (lines === "")
                        continue
                    title.size = size
                    title.text = lines
                    title.forceLayout()
                    if (!title.truncated && title.contentHeight <= title.height + 1)
                        break
                }
                if (size === 12) {
                    title.size = 12
                    title.text = laidOut(names, 12) || value
                }
                keptSize = size
            }

            objectName: "chatroomTitle"
            anchors { fill: parent; leftMargin: 60; rightMargin: header.rightEnd; topMargin: 6; bottomMargin: 6 }
            size: 19
            bold: true
            lineHeight: 1
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            onValueChanged: fit()
            // The room is settled once the bar is laid out; a size kept for another room does not hold.
            onWidthChanged: {
                keptSize = 19
                fit()
            }
        }
        TextMetrics { id: ruler; font.family: title.font.family; font.bold: true }
        IconButton { id: settings; objectName: "settingButton"; visible: false; x: parent.width - width - 6; y: 8; icon: "settings" }
        Button {
            id: skip

            objectName: "skipButton"
            visible: false
            x: parent.width - width - 10
            y: 10
            width: 92
            height: 44
            kind: "secondary"
            size: Theme.small
            textKey: "chat.button_skip"
        }
        // In the bar rather than over the chat, where it would cover a face or a line.
        RoundedRectangle {
            id: pause

            objectName: "pauseIcon"
            visible: false
            anchors { right: settings.visible ? settings.left : skip.visible ? skip.left : parent.right; rightMargin: settings.visible ? 2 : 12; verticalCenter: parent.verticalCenter }
            width: 36
            height: 36
            radius: 18
            color: Theme.raised

            Icon { anchors.centerIn: parent; name: "pause"; size: 18 }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
    }

    Rectangle {
        id: footer

        objectName: "bottomUi"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 76
        color: Theme.ground

        Rectangle { width: parent.width; height: 1; color: Theme.line }

        Item {
            visible: !finish.visible
            anchors { fill: parent; margins: 12 }

            RoundedRectangle {
                id: speed

                width: 172
                height: parent.height
                radius: height / 2
                color: Theme.surface

                IconButton { objectName: "slowButton"; x: 2; y: 2; icon: "slow"; size: 20 }
                Slider { objectName: "delayTimeSlider"; anchors.centerIn: parent; width: 72; height: parent.height; value: 0.5 }
                IconButton { objectName: "fastButton"; x: parent.width - width - 2; y: 2; icon: "fast"; size: 20 }

                RoundedRectangle {
                    visible: step.visible
                    anchors.fill: step
                    radius: height / 2
                    color: Theme.accent
                }
                Label {
                    id: step

                    objectName: "speedValueText"
                    visible: false
                    anchors.centerIn: parent
                    width: 52
                    height: 32
                    bold: true
                    lineHeight: 1
                    color: Theme.accentText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Button {
                id: maximum

                property bool lit: false

                objectName: "maxSpeedButton"
                anchors { left: speed.right; leftMargin: 8 }
                width: 68
                height: parent.height
                interactable: false
                textKey: "chat.button_max"
                size: 14
                color: lit ? Theme.gold : Theme.surface
                textColor: lit ? Theme.accentText : Theme.muted
            }
            Pressable {
                id: input

                readonly property bool answers: state === "active"
                readonly property color ink: answers ? Theme.accentText : Theme.text

                signal used()

                objectName: "inputButton"
                anchors { left: maximum.right; leftMargin: 8; right: parent.right }
                height: parent.height
                states: [State { name: "active" }, State { name: "inactive" }]
                onClicked: used()

                RoundedRectangle {
                    id: halo

                    readonly property real spread: swell.phase

                    visible: input.answers
                    anchors { fill: parent; margins: -7 * spread }
                    radius: height / 2
                    color: Theme.accent
                    opacity: 0.5 * (1 - spread)

                    // Seven units in 1.2 seconds, and a fade.
                    Cycle { id: swell; running: halo.visible; seconds: 1.2; rate: 10 }
                }
                RoundedRectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: input.answers ? Theme.accent : input.hovered ? Theme.line : Theme.raised
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 10

                    Picture { objectName: "inputImg"; anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; color: input.ink }
                    Label { objectName: "inputStatusText"; anchors.verticalCenter: parent.verticalCenter; bold: true; lineHeight: 1; color: input.ink }
                }
            }
        }
        Button {
            id: finish

            objectName: "finishButton"
            visible: false
            anchors { fill: parent; margins: 12 }
            icon: "check"
            labelName: "saveAndExitText"
            color: Theme.good
        }
    }

    NovelStage {
        visible: false
        popups: scene.popups
    }
    Layer {
        objectName: "PinchSpace"
        order: 50
    }
    VideoScreen {}
}
