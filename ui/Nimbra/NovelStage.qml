import QtQuick
import Nimbra

// The stage, text box and log of a visual novel, in front of the scene's `Background`.
Item {
    id: novel

    // The scene's `popups`: while they hold a choice, the text box makes room for it.
    property Item popups
    readonly property real floor: {
        const sheet = popups ? Array.from(popups.children).find(child => child.sheetTop !== undefined) : undefined
        return sheet ? Math.max(300, sheet.sheetTop - 36) : height - 16
    }

    objectName: "visualNovelEngine"
    anchors.fill: parent
    clip: true

    Behaviour { type: "Nimbra.VisualNovel.Engine" }

    Item {
        objectName: "standingContainer"
        anchors.fill: parent

        Behaviour { type: "Nimbra.VisualNovel.Component.StandingContainer" }
    }
    Particles {
        objectName: "snowObject"
        visible: false
        anchors { fill: parent; topMargin: -160 }
        source: "Novel/snow"
        color: "white"
        count: 44
        size: 14
        direction: 180
        spread: 50
        distance: 120
        fall: 160
        seconds: 5
        fromWholeArea: true
        loops: true
        running: visible
    }
    Pressable { objectName: "continueButton1"; anchors.fill: parent }

    // While there is only scenery, this says that a tap goes on.
    RoundedRectangle {
        objectName: "tapPrompt"
        visible: !box.visible
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: prompt.implicitWidth + 40
        height: Theme.target
        radius: height / 2
        color: Theme.alpha(Theme.ground, 0.85)
        border { width: 2; color: Theme.alpha(Theme.accent, 0.6) }

        Row {
            id: prompt

            anchors.centerIn: parent
            spacing: 8

            Label { anchors.verticalCenter: parent.verticalCenter; textKey: "novel.tap_on"; size: Theme.body; lineHeight: 1 }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "forward"; size: 20; color: Theme.accent }
        }
    }
    Item {
        id: box

        objectName: "speakerBox"
        visible: false
        x: 14
        y: novel.floor - height
        width: parent.width - 28
        height: Math.max(150, words.height + 62)

        Behaviour { type: "Nimbra.VisualNovel.Component.SpeakerBox" }

        RoundedRectangle {
            anchors.fill: parent
            radius: 22
            color: Theme.alpha(Theme.ground, 0.9)
            border { width: 2; color: Theme.alpha(plate.color, name.value ? 0.9 : 0.45) }
        }
        RoundedRectangle {
            id: plate

            objectName: "backgroundImage"
            visible: name.value !== ""
            x: 20
            y: -18
            width: Math.ceil(name.implicitWidth) + 36
            height: 36
            radius: 18

            Label {
                id: name

                objectName: "nameText"
                anchors.centerIn: parent
                bold: true
                lineHeight: 1
                color: plate.color.hslLightness < 0.45 ? Theme.text : Theme.accentText
            }
        }
        RichLabel {
            id: words

            objectName: "contentText"
            x: 22
            y: 28
            width: parent.width - 44
        }
        Icon { anchors { right: parent.right; bottom: parent.bottom; margins: 12 } name: "down"; size: 20; color: Theme.accent }
        Pressable { objectName: "continueButton2"; anchors.fill: parent }
    }

    IconButton { objectName: "developerBackButton"; visible: false; x: 12; y: 12; icon: "back"; filled: true }
    Row {
        anchors { right: parent.right; top: parent.top; margins: 14 }
        spacing: 8

        Button {
            objectName: "logButton"
            height: 44
            kind: "secondary"
            color: Theme.alpha(Theme.ground, 0.72)
            size: Theme.small
            icon: "list"
            textKey: "novel.log"
        }
        Button {
            property string caption: "Skip"
            readonly property bool skipping: caption === "Stop"

            objectName: "novelSkipButton"
            height: 44
            kind: skipping ? "primary" : "secondary"
            color: skipping ? Theme.gold : Theme.alpha(Theme.ground, 0.72)
            size: Theme.small
            icon: skipping ? "stop" : "skip"
            textKey: skipping ? "novel.stop" : "chat.button_skip"
        }
    }

    Rectangle {
        id: log

        property bool open: false

        objectName: "logWindow"
        x: open ? 0 : 700
        width: parent.width
        height: parent.height
        color: Theme.alpha(Theme.ground, 0.96)

        Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        Behaviour { type: "Nimbra.VisualNovel.LogWindow" }

        Item {
            visible: log.x < 700 || log.open
            anchors.fill: parent

            Blocker {}
            Label { x: Theme.margin; height: 72; textKey: "novel.log"; size: Theme.title; bold: true; lineHeight: 1; verticalAlignment: Text.AlignVCenter }
            IconButton { objectName: "closeLogButton"; x: parent.width - width - 12; y: 12; icon: "close"; filled: true }
            Rectangle { y: 72; width: parent.width; height: 1; color: Theme.line }
            ScrollView {
                objectName: "scrollRect"
                anchors { fill: parent; topMargin: 73 }

                Column { objectName: "scrollContent"; x: Theme.margin; width: log.width - 2 * x; topPadding: 16; bottomPadding: 24; spacing: 16 }
            }
        }
    }
}
