import QtQuick
import Nimbra

Animator {
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    // Popups stay above the dark.
    z: -1

    Rectangle {
        anchors.fill: parent
        color: "black"

        NumberAnimation on opacity { from: 1; to: 0; duration: 700 }
    }
}
