import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    component Group: Label {
        Layout.columnSpan: 2
        Layout.topMargin: 8
        size: Theme.small
        bold: true
        color: Theme.muted
    }

    component Tile: Pressable {
        id: tile
        property alias textKey: label.textKey
        property alias icon: glyph.name
        property color tint: Theme.accent

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 72

        Card { anchors.fill: parent; color: tile.hovered ? Theme.raised : Theme.surface }
        RoundedRectangle {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: 22
            color: Theme.alpha(tile.tint, 0.16)

            Icon { id: glyph; anchors.centerIn: parent; color: tile.tint }
        }
        Label {
            id: label
            anchors { fill: parent; leftMargin: 68; rightMargin: 8 }
            size: Theme.small + 1
            verticalAlignment: Text.AlignVCenter
        }
    }

    Behaviour { type: "Nimbra.Links.BoardManager" }

    ScreenFrame {
        titleKey: "titlebanner.links"

        ScrollView {
            id: view
            anchors.fill: parent

            Item {
                width: view.width
                height: grid.height + 2 * Theme.gap

                GridLayout {
                    id: grid
                    x: Theme.margin
                    y: 4
                    width: parent.width - 2 * Theme.margin
                    columns: 2
                    rowSpacing: 10
                    columnSpacing: 10

                    Group { textKey: "links.group.game" }
                    Tile { objectName: "officialSite"; textKey: "links.official"; icon: "globe" }
                    Tile { objectName: "twitterBot"; textKey: "links.bot"; icon: "cloud" }
                    Tile { objectName: "facebook"; textKey: "links.page"; icon: "people" }
                    Tile { objectName: "instargram"; textKey: "links.photos"; icon: "photo" }
                    Group { textKey: "links.group.maker" }
                    Tile { objectName: "website"; textKey: "links.homepage"; icon: "home"; tint: Theme.gold }
                    Tile { objectName: "twitter"; textKey: "links.news"; icon: "bell"; tint: Theme.gold }
                    Tile { objectName: "tumblr"; textKey: "links.blog"; icon: "edit"; tint: Theme.gold }
                    Tile { objectName: "blog"; textKey: "links.blog_korean"; icon: "book"; tint: Theme.gold }
                    Tile { objectName: "cafe"; textKey: "links.forum"; icon: "chat"; tint: Theme.gold }
                    Tile { objectName: "market"; textKey: "links.shop"; icon: "gift"; tint: Theme.gold }
                    Group { textKey: "links.group.more" }
                    Tile { objectName: "firstGame"; textKey: "links.first_game"; icon: "flag"; tint: Theme.heart }
                    Tile { objectName: "secondGame"; textKey: "links.second_game"; icon: "mail"; tint: Theme.heart }
                }
            }
        }
    }
}
