import QtQuick
import Nimbra.Native

Pressable {
    id: button

    property string textKey
    property string text: Tr.text(textKey)
    property string kind: "primary"
    property string icon
    property real size: Theme.body
    property alias labelName: label.objectName
    property alias rich: label.rich
    property alias radius: face.radius
    property color color: kind === "primary" ? Theme.accent : kind === "danger" ? Theme.danger
                        : kind === "ghost" ? "transparent" : Theme.raised
    property color textColor: kind === "secondary" ? Theme.text : kind === "ghost" ? Theme.accent : Theme.accentText

    readonly property real iconRoom: icon ? glyph.size + (label.value ? 8 : 0) : 0

    implicitWidth: Math.max(96, ruler.advanceWidth + iconRoom + 44)
    implicitHeight: Theme.target + 4

    TextMetrics {
        id: ruler
        font: label.font
        text: label.value.replace(/<[^>]*>/g, "")
    }

    RoundedRectangle {
        id: face
        anchors.fill: parent
        radius: Math.min(height / 2, 26)
        color: button.hovered ? Qt.tint(button.color, "#1AFFFFFF") : button.color
    }

    Icon {
        id: glyph
        visible: button.icon !== ""
        x: Math.round((button.width - button.iconRoom - label.contentWidth) / 2)
        anchors.verticalCenter: parent.verticalCenter
        name: button.icon
        size: button.size + 3
        color: button.textColor
    }

    Label {
        id: label
        anchors { fill: parent; leftMargin: 12 + button.iconRoom; rightMargin: 12; topMargin: 3; bottomMargin: 3 }
        value: button.text
        size: button.size
        minSize: 11
        bold: true
        color: button.textColor
        lineHeight: 1
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
