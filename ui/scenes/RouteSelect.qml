import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.RouteSelect.BoardManager" }

    ScreenFrame {
        ScrollView {
            anchors.fill: parent

            Column {
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: 8
                bottomPadding: Theme.margin
                spacing: Theme.margin

                Pressable {
                    objectName: "commonBtn"
                    width: parent.width
                    height: 200

                    Picture { anchors.fill: parent; source: "Stories/open"; fit: Picture.Stretch }
                    FloatingMizzle { x: Theme.margin + 4; y: 116; width: 76 }

                    Column {
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                        spacing: 4

                        RichLabel { objectName: "common_route_button_text"; width: parent.width; size: Theme.title; bold: true }
                        Label { width: parent.width; textKey: "route_select.common_note"; size: Theme.small; color: "#D3ECF7" }
                    }

                    RoundedRectangle {
                        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                        width: 48
                        height: 48
                        radius: 24
                        color: Theme.text

                        Icon { anchors.centerIn: parent; name: "play"; color: Theme.accentText }
                    }
                }

                Row {
                    topPadding: Theme.gap
                    spacing: 10

                    Icon { anchors.verticalCenter: heading.verticalCenter; name: "fast"; color: Theme.gold }
                    Label { id: heading; textKey: "route_select.skip"; size: Theme.heading; bold: true; lineHeight: 1 }
                }

                Label { objectName: "infoText"; width: parent.width; size: Theme.small + 1; color: Theme.muted }
                Row { objectName: "skipRoutePanel"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 13 }
            }
        }
    }

    Opening {}
}
