import QtQuick
import Nimbra

// The looks of a SlideToggle.
Item {
    id: slide

    // Or "SlideToggleExtend".
    property string type: "SlideToggle"

    component Face: RoundedRectangle {
        id: face
        property bool lit

        anchors.centerIn: parent
        width: 52
        height: 30
        radius: 15
        color: lit ? Theme.accent : Theme.line

        RoundedRectangle {
            x: face.lit ? 25 : 3
            y: 3
            width: 24
            height: 24
            radius: 12
            color: face.lit ? Theme.accentText : Theme.muted
        }
    }

    implicitWidth: 60
    implicitHeight: Theme.target

    Behaviour { type: "Nimbra.Setting.Component." + slide.type }
    Pressable {
        objectName: "button"
        anchors.fill: parent

        Face { objectName: "offImage" }
        Face { objectName: "onImage"; lit: true; visible: false }
    }
}
