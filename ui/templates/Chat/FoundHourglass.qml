import QtQuick
import Nimbra

MoodEffect {
    objectName: "foundHourglass"
    source: "Currency/hourglass"
    seconds: 1.8
    rise: 120
    sway: 14
    picture { width: 88; height: 88 }

    Particles {
        anchors.centerIn: parent.picture
        running: true
        size: 22
        distance: 100
    }
}
