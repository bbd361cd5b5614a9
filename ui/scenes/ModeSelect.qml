import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    component Tile: Pressable {
        id: tile

        property string icon
        property color tint: Theme.accent
        property string titleKey
        property string noteKey

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 80
        dims: interactable

        Card { anchors.fill: parent; color: tile.hovered ? Theme.raised : Theme.surface; opacity: tile.interactable ? 1 : 0.55 }

        RoundedRectangle {
            id: disc
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            width: 44
            height: 44
            radius: 14
            color: Theme.alpha(glyph.color, 0.15)

            Icon {
                id: glyph
                anchors.centerIn: parent
                name: tile.interactable ? tile.icon : "lock"
                color: tile.interactable ? tile.tint : Theme.muted
            }
        }

        Column {
            anchors { left: disc.right; right: parent.right; leftMargin: Theme.gap; rightMargin: 8; verticalCenter: parent.verticalCenter }

            Label { width: parent.width; textKey: tile.titleKey; bold: true; color: tile.interactable ? Theme.text : Theme.muted }
            Label { width: parent.width; visible: value !== ""; textKey: tile.noteKey; size: Theme.caption; color: Theme.muted }
        }
    }

    Item { Behaviour { type: "Nimbra.Greeting.GreetingInfomation" } }
    Behaviour { type: "Nimbra.ModeSelect.BoardManager" }

    ScreenFrame {
        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin; topMargin: 4 }
            spacing: Theme.gap

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                RowLayout {
                    id: greeting
                    objectName: "greetingCard"

                    // The line that the player reads is the brighter one.
                    property bool readsEnglish: false

                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 14

                    Column {
                        spacing: 6

                        Avatar { objectName: "NpcImageComponent"; width: 104 }
                        Label {
                            objectName: "speakerName"
                            width: 104
                            horizontalAlignment: Text.AlignHCenter
                            size: Theme.small
                            bold: true
                        }
                    }

                    RoundedRectangle {
                        Layout.fillWidth: true
                        implicitHeight: Math.max(116, lines.height + 28)
                        radius: 20
                        color: Theme.raised

                        RoundedRectangle { x: -6; y: 36; width: 16; height: 16; radius: 3; rotation: 45; color: parent.color; antialiasing: true }

                        Column {
                            id: lines
                            anchors { left: parent.left; right: parent.right; margins: 18; verticalCenter: parent.verticalCenter }
                            spacing: 6

                            RichLabel {
                                objectName: "MainText"
                                width: parent.width
                                size: greeting.readsEnglish ? Theme.caption : 17
                                color: greeting.readsEnglish ? Theme.muted : Theme.text
                            }
                            RichLabel {
                                objectName: "SubText"
                                width: parent.width
                                size: greeting.readsEnglish ? 17 : Theme.caption
                                color: greeting.readsEnglish ? Theme.text : Theme.muted
                            }
                        }
                    }
                }
            }

            Pressable {
                objectName: "storyButton"
                Layout.fillWidth: true
                implicitHeight: 150

                Picture { anchors.fill: parent; source: "Modes/story"; fit: Picture.Stretch }
                FloatingMizzle { x: 268; y: 44; width: 76 }

                Column {
                    anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter }
                    width: 250
                    spacing: 4

                    Label { width: parent.width; textKey: "mode_select.story"; size: 28; bold: true }
                    Label { width: parent.width; bottomPadding: 6; textKey: "mode_select.story_note"; size: Theme.small; color: "#D3ECF7" }
                    RoundedRectangle {
                        width: 64
                        height: 34
                        radius: 17
                        color: Theme.text

                        Icon { anchors.centerIn: parent; name: "play"; size: 20; color: Theme.accentText }
                    }
                }
            }

            GridLayout {
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                Tile { objectName: "specialButton"; icon: "sparkle"; tint: Theme.gold; titleKey: "mode_select.special" }
                Tile {
                    objectName: "SeasonalButton"
                    icon: "sun"
                    tint: Theme.good
                    titleKey: "mode_select.seasonal"

                    RoundedRectangle {
                        objectName: "SeasonalSaleImage"
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.top }
                        visible: false
                        width: sale.width + 18
                        height: 22
                        radius: 11
                        color: Theme.heart

                        Label { id: sale; anchors.centerIn: parent; textKey: "mode_select.sale"; size: Theme.caption; bold: true; lineHeight: 1; color: Theme.accentText }
                    }
                }
                Tile {
                    objectName: "extraButton"
                    interactable: false
                    icon: "replay"
                    titleKey: "titlebanner.history"
                    noteKey: interactable ? "" : "mode_select.needs_ending"
                }
                Tile {
                    objectName: "afterEndingButton"
                    interactable: false
                    icon: "heart"
                    tint: Theme.heart
                    titleKey: "titlebanner.after_ending"
                    noteKey: interactable ? "" : "mode_select.needs_good_ending"
                }
            }

            Button { objectName: "saveLoadButton"; Layout.fillWidth: true; kind: "secondary"; icon: "save"; textKey: "titlebanner.save_load" }

            // The typed line has a box of its own, so that a letter lays out the line alone and not the whole column.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 16

                RichLabel {
                    objectName: "EffectText"
                    anchors.fill: parent
                    leftPadding: 6
                    size: Theme.caption
                    characterSpacing: 8
                    color: Theme.alpha(Theme.accent, 0.7)
                }
            }
        }
    }

    Popup {
        objectName: "savePanel"
        visible: false
        overlay: IconButton { objectName: "closePanelButton"; anchors { top: parent.top; right: parent.right; margins: 12 } icon: "close" }

        Label { Layout.fillWidth: true; textKey: "titlebanner.save_load"; size: Theme.heading; bold: true }
        Tile { objectName: "saveButton"; icon: "save"; titleKey: "titlebanner.save"; noteKey: "mode_select.save_note" }
        Tile { objectName: "loadButton"; icon: "replay"; tint: Theme.gold; titleKey: "titlebanner.load"; noteKey: "mode_select.load_note" }
    }
}
