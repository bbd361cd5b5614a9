import QtQuick
import Nimbra

Animator {
    id: guest

    anchors.centerIn: parent
    width: 260
    height: 260
    onPlayed: leave.start()

    NumberAnimation on scale { from: 0.4; to: 1; duration: 700; easing.type: Easing.OutBack }
    NumberAnimation on opacity { from: 0; to: 1; duration: 400 }
    ParallelAnimation {
        id: leave

        NumberAnimation { target: guest; property: "anchors.horizontalCenterOffset"; to: 380; duration: 1500; easing.type: Easing.InBack }
        NumberAnimation { target: guest; property: "rotation"; to: 12; duration: 1500; easing.type: Easing.InQuad }
    }
    Particles { anchors.centerIn: parent; running: true; distance: 260; count: 20; size: 24; seconds: 1.4 }
    RoundedRectangle { anchors { fill: parent; margins: -6 } radius: width / 2; color: Theme.gold; antialiasing: true }
    Avatar { objectName: "picture"; width: parent.width }
}
