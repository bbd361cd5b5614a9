import QtQuick
import Nimbra

Item {
    id: header

    property int hour: 0
    readonly property bool isNight: hour < 6 || hour >= 19

    objectName: "HourItem"
    width: parent ? parent.width : 0
    implicitHeight: 34

    Behaviour { type: "Nimbra.ChatroomList.Component.HourItem" }

    Row {
        id: digits
        anchors { left: parent.left; leftMargin: 4; bottom: parent.bottom }
        spacing: 1

        Icon { name: header.isNight ? "moon" : "sun"; size: 20; color: header.isNight ? "#B3A6FF" : Theme.gold }
        Item { width: 6; height: 1 }
        Picture { objectName: "hourDigit2Image"; y: 1; width: 13; height: 18; color: Theme.muted }
        Picture { objectName: "hourDigit1Image"; y: 1; width: 13; height: 18; color: Theme.muted }
    }

    Rectangle {
        anchors { left: digits.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: digits.verticalCenter }
        height: 1
        color: Theme.alpha(Theme.line, 0.7)
    }
}
