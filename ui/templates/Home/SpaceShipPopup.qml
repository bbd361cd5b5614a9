import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    id: popup

    // "waiting", "collecting", then "paid" or "failed".
    property string phase: "waiting"
    property bool twinkles: false
    readonly property bool hasResult: phase === "paid" || phase === "failed"

    objectName: "shipReward"

    Behaviour { type: "Nimbra.MainMenu.SpaceShipPopup" }
    PopupTitle { textKey: "spaceship.title" }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 220

        Picture {
            id: shine

            objectName: "Eff_Shine"
            anchors.centerIn: parent
            visible: popup.phase === "paid" && clouds.opacity === 0
            width: 240
            height: width
            source: "SpaceShip/shine"
            smooth: true
            rotation: -360 * glow.phase

            Cycle { id: glow; seconds: 40; rate: 20; running: popup.phase === "paid" && shine.visible }
        }
        Pressable {
            objectName: "IFTButton"
            anchors.centerIn: parent
            width: 170
            height: 170
            dims: interactable

            Picture {
                id: chip

                // Runs round a circle; `pace` is how fast the chip rocks.
                readonly property real beat: 2 * Math.PI * rock.phase
                readonly property real pace: popup.phase === "collecting" ? 20 : popup.hasResult ? 1 : 2

                anchors.fill: parent
                source: popup.phase === "failed" ? "SpaceShip/chip" : "SpaceShip/chip_lit"
                rotation: 6 * Math.sin(beat * pace)
                smooth: true

                // Rocking fast while it collects.
                Cycle { id: rock; seconds: 4; rate: chip.pace > 2 ? 60 : 30; running: chip.visible }
            }
        }
        Item {
            id: clouds

            objectName: "Eff_Cloud"
            anchors.centerIn: parent
            visible: popup.phase !== "waiting" && opacity > 0
            opacity: popup.hasResult ? 0 : 1

            Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.OutCubic } }
            Repeater {
                model: [[-140, -30], [-10, -20], [-90, 15], [-80, -80]]

                Picture {
                    required property int index
                    required property var modelData

                    x: modelData[0] + 5 * Math.sin(chip.beat * (18 + 2 * index))
                    y: modelData[1] + 3 * Math.cos(chip.beat * (27 - 3 * index))
                    width: 160
                    height: 90
                    source: "SpaceShip/cloud"
                }
            }
        }
        Particles { objectName: "Eff_Twinkle"; anchors.fill: parent; running: popup.twinkles; loops: true; fromWholeArea: true; distance: 12; size: 26; seconds: 2 }
    }
    Label {
        objectName: "TapHere"
        Layout.fillWidth: true
        visible: !popup.hasResult
        opacity: popup.phase === "waiting" ? 1 : 0
        textKey: "spaceship.tap_here"
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
    }
    PopupButton { objectName: "CancelButton"; Layout.maximumHeight: popup.hasResult ? 0 : implicitHeight; opacity: popup.hasResult ? 0 : 1; enabled: !popup.hasResult; kind: "secondary"; textKey: "general.cancle" }
    ColumnLayout {
        objectName: "ResultPopup"
        visible: popup.hasResult
        spacing: 16

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: popup.phase === "paid"
            spacing: 8

            CurrencySign {}
            Amount { objectName: "HG_ResultText"; Layout.rightMargin: 24 }
            CurrencySign { name: "heart" }
            Amount { objectName: "LTH_ResultText"; color: Theme.heart }
        }
        RichLabel { objectName: "Result_Text"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        PopupButton { objectName: "ResultPopupBtn"; textKey: "general.okay" }
    }
}
