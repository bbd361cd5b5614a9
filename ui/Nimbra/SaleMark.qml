import QtQuick
import Nimbra

// Says that something is on sale, and by how much once that is known.
RoundedRectangle {
    property alias labelName: label.objectName
    property alias size: label.size

    visible: false
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 18)
    implicitHeight: label.implicitHeight + 10
    radius: Math.min(height / 2, Theme.radius)
    color: Theme.heart
    rotation: -6

    RichLabel {
        id: label
        anchors.centerIn: parent
        textKey: "special.sale"
        size: Theme.small
        bold: true
        color: Theme.accentText
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
