import QtQuick
import Nimbra

Item {
    width: parent ? parent.width : 0
    implicitHeight: 76

    Behaviour { type: "Nimbra.AfterEnding.Component.tolvekAfterQuestion" }
    Avatar { id: portrait; x: Theme.margin; y: 4; source: "Portraits/v" }
    Label {
        anchors { left: portrait.right; leftMargin: 14; right: help.left; verticalCenter: portrait.verticalCenter }
        textKey: "after_ending.story.v"
        size: Theme.heading
        bold: true
    }
    IconButton {
        id: help
        objectName: "helpButton"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: portrait.verticalCenter }
        icon: "help"
        filled: true
        scale: hovered ? 1.2 : 1
    }
}
