import QtQuick
import Nimbra

ScriptEffect {
    seconds: 0.5

    Rectangle {
        anchors.fill: parent
        opacity: 0.85 * (1 - parent.progress)
    }
}
