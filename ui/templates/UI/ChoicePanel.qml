import QtQuick
import Nimbra

Rectangle {
    id: panel

    // Where the answers begin; a `ChatList` keeps its newest line above that.
    readonly property real sheetTop: view.y

    objectName: "choicePanel"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    // Clear at the top, so that the lines being answered stay readable, and whole behind the answers, so that nothing
    // of the screen below (a call's hang-up button) shows between them.
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(Theme.ground, 0.05) }
        GradientStop { position: Math.max(0.05, (view.y - 40) / Math.max(1, panel.height)); color: Theme.alpha(Theme.ground, 0.2) }
        GradientStop { position: Math.max(0.1, view.y / Math.max(1, panel.height)); color: Theme.ground }
        GradientStop { position: 1; color: Theme.ground }
    }

    Behaviour { type: "Nimbra.Component.Transitory.ChoicePanel" }

    Blocker {}
    ScrollView {
        id: view
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: Math.min(buttons.height, panel.height - 140)
        interactive: rangeY > 1

        Column {
            id: buttons
            objectName: "rootChoiceButtons"
            width: view.width
            spacing: 10
        }
    }
}
