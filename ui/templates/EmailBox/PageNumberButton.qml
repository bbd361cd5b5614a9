import QtQuick
import Nimbra

Item {
    // Twelve pages have to fit between the arrows.
    width: parent ? Math.min(Theme.target, Math.floor(372 / Math.max(1, parent.children.length))) : 0
    height: Theme.target

    Behaviour { type: "Nimbra.EmailBox.Component.PageNumberButton" }
    Pressable {
        objectName: "button"
        anchors.fill: parent

        Label { objectName: "numberText"; anchors.centerIn: parent }
    }
}
