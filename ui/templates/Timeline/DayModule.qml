import QtQuick
import Nimbra

Item {
    id: day

    property bool locked: false
    property bool replay: false

    width: 244
    height: 450

    Behaviour { type: "Nimbra.DayList.Component.DayModule" }

    Rectangle { objectName: "line"; x: card.width; y: card.y + 164; width: day.width - card.width; height: 3; visible: false; color: Theme.accent }

    Pressable {
        id: card
        objectName: "startButton"
        y: 46
        width: 220
        height: 400
        dims: !day.locked

        Picture { objectName: "buttonImage"; anchors.fill: parent; source: "Days/open"; fit: Picture.Stretch }

        Label {
            objectName: "dayNumberText"
            x: 12
            y: 14
            width: parent.width - 24
            height: 70
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            size: 28
            minSize: 16
            bold: true
            color: day.locked ? Theme.muted : Theme.text
        }

        Avatar { id: emblem; objectName: "RouteImage"; x: 42; y: day.replay ? 119 : 98; width: 136; opacity: day.locked ? 0.16 : 1 }
        Icon { anchors.centerIn: emblem; visible: day.locked && !skipped.visible; name: "lock"; size: 40; color: Theme.muted }
        Picture { objectName: "decoIcon"; x: 138; y: 88; width: 56; height: 48; visible: false; source: "Days/holly" }

        Label {
            objectName: "finalDay"
            y: 254
            width: parent.width
            visible: false
            textKey: "day_list.final"
            horizontalAlignment: Text.AlignHCenter
            size: Theme.small
            bold: true
            color: Theme.gold
        }

        Item {
            objectName: "statusBar"
            x: 24
            y: 316
            width: 172
            height: 52
            opacity: day.locked ? 0.35 : 1

            Label { anchors.verticalCenter: badge.verticalCenter; textKey: "day_list.joined"; size: Theme.small; lineHeight: 1; color: "#C9D6EE" }

            Picture {
                id: badge
                objectName: "percentageEdge"
                anchors.right: parent.right
                width: 60
                height: 28
                source: "Days/plain_badge"

                Label { objectName: "joinPercentageText"; anchors.centerIn: parent; size: Theme.small; bold: true; lineHeight: 1 }
            }

            Picture { id: track; objectName: "percentageFillBg"; y: 40; width: 172; height: 10; source: "Days/plain_track" }
            Picture { objectName: "percentageBar"; anchors.fill: track; source: "Days/plain_fill"; fillAmount: 0 }
            Picture { objectName: "percentageFillEdge"; anchors { fill: track; margins: -3 } source: "Days/plain_edge" }
        }

        RoundedRectangle {
            x: 82
            y: 308
            width: 56
            height: 56
            radius: 28
            visible: day.replay
            color: Theme.text

            Icon { anchors.centerIn: parent; name: "replay"; size: 28; color: Theme.accentText }
        }

        Label {
            id: skipped
            objectName: "statusBarSkipped"
            y: 330
            width: parent.width
            visible: false
            textKey: "day_list.skipped"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
        }
    }

    Picture {
        objectName: "ThisDay"
        anchors.horizontalCenter: card.horizontalCenter
        y: 4
        width: 96
        height: 36
        visible: false
        source: "Days/plain_today"

        Label {
            width: parent.width
            height: 28
            textKey: "day_list.playing"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            size: Theme.small
            bold: true
            lineHeight: 1
            color: Theme.accentText
        }
    }
}
