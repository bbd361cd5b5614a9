import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    id: popup

    // Degrees about the vertical axis.
    property real turn: 0

    objectName: "specialPopup"
    card.transform: Scale { origin.x: popup.cardWidth / 2; xScale: Math.cos(popup.turn * Math.PI / 180) }

    Behaviour { type: "Nimbra.UI.Popup.SpecialPopup" }

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 112
        implicitHeight: 32

        Behaviour { type: "Nimbra.StarAnimation" }

        Repeater {
            model: 3

            Item {
                required property int index

                x: index * 40
                width: 32
                height: 32

                Picture { anchors.fill: parent; source: "Effects/star"; opacity: 0.25 }
                Picture { objectName: "star"; anchors.fill: parent; source: "Effects/star" }
            }
        }
    }
    PopupText { labelName: "contentText"; Layout.maximumHeight: 440 }
    CheckBox { objectName: "notViewToggle"; Layout.alignment: Qt.AlignHCenter }
    PopupButton { objectName: "confirmButton"; textKey: "general.confirm" }
}
