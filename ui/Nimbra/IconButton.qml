import QtQuick
import Nimbra.Native

Pressable {
    id: button

    property alias icon: glyph.name
    property alias color: glyph.color
    property alias size: glyph.size
    property bool filled: false

    implicitWidth: Theme.target
    implicitHeight: Theme.target

    RoundedRectangle {
        anchors { fill: parent; margins: 2 }
        radius: height / 2
        color: button.hovered ? Theme.line : Theme.raised
        visible: button.filled || button.hovered
        opacity: button.filled ? 1 : 0.5
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
    }
}
