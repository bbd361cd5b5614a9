import QtQuick
import Nimbra

Scene {
    id: scene

    component Frame: Item {
        id: frame

        width: (scene.width - 2 * Theme.margin - 2 * Theme.gap) / 3
        height: Math.min(204, (scene.height - 108 - 2 * Theme.gap - 2 * Theme.margin) / 3)

        Behaviour { type: "Nimbra.AfterEnding.Component.AfterFrameItem" }
        Pressable {
            id: button
            objectName: "viewButton"
            anchors.fill: parent
            dims: interactable

            Card {
                anchors.fill: parent
                color: Theme.alpha(button.hovered ? Theme.raised : Theme.surface, 0.92)
                border.color: button.interactable ? Theme.alpha(Theme.gold, 0.7) : Theme.line
            }
            Item {
                objectName: "nameModule"
                anchors.fill: parent
                opacity: button.interactable ? 1 : 0.35

                Behaviour { type: "Nimbra.AfterEnding.Component.NpcNameModule" }
                Avatar { id: icon; objectName: "labelImage"; anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 104 }
                Label {
                    objectName: "typeText"
                    anchors { left: parent.left; right: parent.right; top: icon.bottom; bottom: parent.bottom; margins: 10 }
                    bold: true
                    minSize: Theme.caption
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Icon { anchors { right: parent.right; top: parent.top; margins: 10 } visible: !button.interactable; name: "lock"; size: 18; color: Theme.muted }
        }
    }

    // The hub slides it in from the left.
    component Figure: Picture {
        property string code

        objectName: "picture_" + code
        x: -40
        anchors.bottom: parent.bottom
        width: 330
        height: 330
        source: "AfterEnding/figure_" + code
    }

    Behaviour { type: "Nimbra.AfterEnding.BoardManager" }

    Rectangle {
        objectName: "starEffect"
        visible: false
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0A0D1F" }
            GradientStop { position: 1; color: "#17354A" }
        }

        Particles { anchors.fill: parent; fromWholeArea: true; loops: true; running: true; count: 22; size: 12; distance: 10; seconds: 6 }
    }
    Background { source: "AfterEnding/background"; dim: freeTalks.visible || secrets.visible ? 0.6 : 0.3; clip: true }
    Item {
        anchors.fill: parent
        opacity: freeTalks.visible ? 0.3 : 1

        Figure { code: "h" }
        Figure { code: "g" }
        Figure { code: "s" }
        Figure { code: "y" }
        Figure { code: "j" }
        Figure { code: "v" }
        Figure { code: "x" }
    }
    Rectangle {
        width: parent.width
        height: 150
        gradient: Gradient {
            GradientStop { position: 0.4; color: Theme.alpha(Theme.ground, 0.85) }
            GradientStop { position: 1; color: Theme.alpha(Theme.ground, 0) }
        }
    }
    TopBar { id: topBar }
    TitleBanner { id: banner; y: topBar.height }

    Item {
        anchors { fill: parent; topMargin: banner.y + banner.height }

        Grid {
            objectName: "listPanel"
            x: Theme.margin
            y: Theme.gap
            columns: 3
            spacing: Theme.gap

            Frame { objectName: "frame_h" }
            Frame { objectName: "frame_g" }
            Frame { objectName: "frame_s" }
            Frame { objectName: "frame_y" }
            Frame { objectName: "frame_j" }
            Frame { objectName: "frame_v" }
            Frame { objectName: "frame_x" }
            Frame { objectName: "frame_sc1" }
            Frame { objectName: "frame_sc2" }
        }
        RowList {
            objectName: "characterPanel"
            Behaviour { type: "Nimbra.AfterEnding.CharacterEndingPanel"; property Item hub: scene }
        }
        RowList {
            id: secrets
            objectName: "secretPanel"
            Behaviour { type: "Nimbra.AfterEnding.SecretEndingPanel"; property Item hub: scene }
        }
        RowList {
            id: freeTalks
            objectName: "freeTalkPanel"
            Behaviour { type: "Nimbra.AfterEnding.FreetalkPanel"; property Item hub: scene }
        }
        RowList {
            objectName: "tolvekPanel"
            spacing: 0
            Behaviour { type: "Nimbra.AfterEnding.tolvekAfterEndingPanel" }
        }
    }
    Item { objectName: "Elements"; anchors.fill: parent }
    PanelFade {}
}
