import QtQuick
import Nimbra

Scene {
    component ValentineDay: Pressable {
        id: day

        property string code
        property bool opened: false

        objectName: "valentine_" + code
        width: 440
        height: 96

        Behaviour { type: "Nimbra.Special.Component.ValentineModel"; property Item viewButton: day }
        Card { anchors.fill: parent; border.color: day.opened ? Theme.heart : Theme.line }
        Item {
            objectName: "npcNameModule"
            anchors.fill: parent

            Behaviour { type: "Nimbra.AfterEnding.Component.NpcNameModule" }
            Avatar { objectName: "labelImage"; x: 16; y: 14; width: 68 }
            Label { objectName: "typeText"; x: 100; y: 18; size: Theme.heading; bold: true }
        }
        Label { x: 100; y: 52; width: 270; height: 34; textKey: "valentine.day." + day.code; size: Theme.small; minSize: 12; color: Theme.muted }
        Icon {
            objectName: day.opened ? "openStatus" : "lockStatus"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            name: day.opened ? "heart" : "lock"
            size: 28
            color: day.opened ? Theme.heart : Theme.muted
        }
    }

    Behaviour { type: "Nimbra.Special.BoardManager" }

    ScreenFrame {
        Item {
            objectName: "listViewer"
            anchors.fill: parent

            ScrollView {
                objectName: "scrollContent"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                height: cards.height + 28
                horizontal: true

                Row { id: cards; objectName: "specialListPanel"; leftPadding: 40; rightPadding: 40; spacing: 30 }
            }
        }
        Item {
            objectName: "valentineViewer"
            anchors.fill: parent
            visible: false

            Behaviour { type: "Nimbra.Special.Component.DLCValentine" }

            Column {
                x: Theme.margin
                spacing: 10

                Picture { width: 440; height: 132; source: "Specials/valentine_banner"; fit: Picture.Cover; radius: Theme.radius }
                ValentineDay { code: "h" }
                ValentineDay { code: "g" }
                ValentineDay { code: "s" }
                ValentineDay { code: "y" }
                ValentineDay { code: "j" }
            }
        }
    }
}
