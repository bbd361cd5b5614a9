import QtQuick
import Nimbra

// The stray cloud, bobbing in place.
Item {
    id: cloud

    width: 150
    height: width

    Picture {
        width: cloud.width
        height: cloud.height
        source: "Title/mizzle"

        SequentialAnimation on y {
            running: cloud.visible
            loops: Animation.Infinite
            NumberAnimation { from: 5; to: -5; duration: 1900; easing.type: Easing.InOutSine }
            NumberAnimation { from: -5; to: 5; duration: 1900; easing.type: Easing.InOutSine }
        }
    }
}
