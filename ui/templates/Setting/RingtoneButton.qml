import QtQuick
import Nimbra

Pressable {
    id: row

    property alias text: label.value
    property bool checked: false

    width: parent ? parent.width : 0
    height: 46

    Behaviour { type: "Nimbra.Setting.Component.RingtoneButton" }
    RoundedRectangle { anchors.fill: parent; visible: row.checked || row.hovered; radius: 12; color: Theme.raised }
    Icon { x: 12; anchors.verticalCenter: parent.verticalCenter; name: "music"; size: 18; color: row.checked ? Theme.accent : Theme.muted }
    Label { id: label; anchors { fill: parent; leftMargin: 42; rightMargin: 42 } size: 17; minSize: 12; verticalAlignment: Text.AlignVCenter }
    Icon { anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } visible: row.checked; name: "check"; color: Theme.accent }
}
