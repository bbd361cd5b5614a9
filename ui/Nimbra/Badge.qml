import QtQuick
import Nimbra.Native

RoundedRectangle {
    property alias value: label.value
    property alias labelName: label.objectName
    property alias textColor: label.color

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 14)
    implicitHeight: 24
    radius: height / 2
    color: Theme.heart

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.caption
        bold: true
        color: Theme.accentText
        lineHeight: 1
    }
}
