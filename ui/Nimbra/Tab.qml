import QtQuick
import Nimbra.Native

Checkable {
    id: tab

    property alias labelName: label.objectName

    implicitWidth: 110
    implicitHeight: Theme.target

    RoundedRectangle {
        anchors { fill: parent; margins: 2 }
        radius: height / 2
        color: tab.checked ? Theme.accent : tab.hovered ? Theme.raised : Theme.surface
    }

    Label {
        id: label
        anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 4; bottomMargin: 4 }
        value: tab.text
        size: Theme.small + 1
        minSize: 11
        bold: true
        color: tab.checked ? Theme.accentText : Theme.muted
        lineHeight: 1
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
