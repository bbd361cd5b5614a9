import QtQuick
import Nimbra

// The main menu's reward game. Everything on the gauge is placed by its offset from `home`.
Item {
    id: game

    property bool arrived: false
    property bool returning: false

    implicitHeight: 100

    Behaviour {
        type: "Nimbra.MainMenu.SpaceShipController"
        property real chipX: 376
    }
    Item {
        id: home

        x: 52
        y: 42

        Item { objectName: "GaugeRoot" }
        Item {
            objectName: "ChipObj"
            x: -width / 2
            y: -height / 2
            width: 52
            height: 52

            Picture { anchors.centerIn: parent; visible: game.arrived; width: 130; height: width; source: "SpaceShip/glow" }
            Picture {
                objectName: "chipPicture"
                anchors.fill: parent

                Behaviour {
                    type: "Nimbra.ChipsController"
                    property string defaultSprite: "SpaceShip/chip"
                    property string sprites: "SpaceShip/chip_lit,SpaceShip/chip_bright"
                    property real interval: 0.4
                }
            }
        }
        Item {
            objectName: "SpaceShipObj"

            Pressable {
                objectName: "ChipButton"
                x: -width / 2
                y: -height / 2 - 6
                width: 72
                height: 64

                Picture {
                    y: game.arrived ? -18 : 0
                    width: parent.width
                    height: parent.height
                    source: "SpaceShip/ship"
                    rotation: game.arrived ? 0 : game.returning ? -10 : 10
                    smooth: true

                    Behavior on y { NumberAnimation { duration: 500 } }
                    Behavior on rotation { NumberAnimation { duration: 500 } }
                }
            }
        }
    }
    Label {
        objectName: "GaugeLabel"
        visible: !game.arrived
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 4 }
        size: Theme.caption
        wrapMode: Text.NoWrap
        color: "#E6E2F7"
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        visible: game.arrived
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        textKey: "spaceship.arrived"
        size: Theme.small
        bold: true
        color: Theme.gold
    }
}
