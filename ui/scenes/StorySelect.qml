import QtQuick
import Nimbra

Scene {
    component Price: RoundedRectangle {
        property alias labelName: amount.objectName

        width: amountRow.width + 26
        height: 36
        radius: 18
        color: Theme.ground
        border.color: Theme.alpha(Theme.gold, 0.6)

        Row {
            id: amountRow
            anchors.centerIn: parent
            spacing: 6

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; source: "Currency/hourglass" }
            RichLabel { id: amount; wrapMode: Text.NoWrap; anchors.verticalCenter: parent.verticalCenter; bold: true; lineHeight: 1 }
        }
    }

    component Story: Pressable {
        id: story

        // The texts' keys begin with this.
        property string key
        property var members: []
        property bool locked: true
        property string lockedMember
        property string kindSuffix

        width: parent.width
        height: 200

        Picture { anchors.fill: parent; source: story.locked ? "Stories/locked" : "Stories/open"; fit: Picture.Stretch }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 18 }
            spacing: 3

            Label {
                value: Tr.text(story.key + "_kind") + " " + story.kindSuffix
                size: Theme.caption
                bold: true
                characterSpacing: 12
                color: story.locked ? Theme.muted : Theme.gold
            }
            Label { width: parent.width; textKey: story.key; size: Theme.title; bold: true; color: story.locked ? "#C9CFE8" : Theme.text }
            Label { width: parent.width; textKey: story.key + "_note"; size: Theme.small; color: story.locked ? Theme.muted : "#D3ECF7" }
        }

        Icon { anchors { top: parent.top; right: parent.right; margins: 18 } visible: story.locked; name: "lock"; color: Theme.muted }

        Row {
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin; bottomMargin: 12 }
            spacing: 8

            Repeater {
                model: story.members

                Column {
                    required property string modelData

                    opacity: story.locked || modelData === story.lockedMember ? 0.5 : 1
                    spacing: 2

                    Avatar { anchors.horizontalCenter: parent.horizontalCenter; width: 48; source: "Portraits/" + modelData }
                    Label { width: 58; textKey: "name." + modelData; horizontalAlignment: Text.AlignHCenter; size: Theme.caption; wrapMode: Text.NoWrap }
                }
            }
        }

        Row {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            visible: story.locked

            Price { objectName: "goPrice"; labelName: "txtPriceText" }
            Price { objectName: "goPrice_Discount"; labelName: "txtPriceText_Discount"; visible: false }
        }

        RoundedRectangle {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            visible: !story.locked
            width: 48
            height: 48
            radius: 24
            color: Theme.text

            Icon { anchors.centerIn: parent; name: "play"; color: Theme.accentText }
        }
    }

    Behaviour { type: "Nimbra.StorySelect.BoardManager" }

    ScreenFrame {
        ScrollView {
            anchors.fill: parent

            Column {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: 8
                bottomPadding: Theme.margin
                spacing: Theme.gap

                Label { width: parent.width; textKey: "story_select.prompt"; color: Theme.muted }

                Story { objectName: "casualStoryButton"; key: "story_select.casual"; members: ["y", "j", "g"] }
                Story { objectName: "deepStoryButton"; key: "story_select.deep"; members: ["s", "h"] }
                Story { objectName: "AnotherStoryButton"; key: "story_select.another"; members: ["v", "x"] }

                Pressable {
                    objectName: "SorelStoryButton"
                    visible: false
                    width: parent.width
                    height: 68

                    Card { anchors.fill: parent }
                    Avatar { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 44; source: "Portraits/x" }
                    Label { x: 72; anchors.verticalCenter: parent.verticalCenter; width: 260; textKey: "story_select.sorel"; bold: true }
                    Price { anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter } labelName: "SorelStoryUnlockPriceText" }
                }
            }
        }
    }

    Opening {}
}
