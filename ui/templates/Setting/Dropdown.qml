import QtQuick
import Nimbra

Column {
    width: 280
    spacing: 4

    Behaviour { type: "Nimbra.Setting.Component.Dropdown" }
    Button { objectName: "mainButton"; width: parent.width; kind: "secondary"; icon: "down" }
    ScrollView {
        objectName: "scrollRect"
        visible: false
        width: parent.width
        height: Math.min(contentHeight, 5 * Theme.target)

        Column { objectName: "scrollContent"; width: parent.width }
    }
}
