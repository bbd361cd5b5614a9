import QtQuick
import Nimbra

// A voice to win. Until then it shows no face.
Pressable {
    id: voice

    property bool judge: false

    width: 52
    height: 52

    RoundedRectangle { anchors.fill: parent; radius: width / 2; color: Theme.raised; border { width: 2; color: voice.judge ? Theme.danger : Theme.good } }
    Icon { anchors.centerIn: parent; name: "mic"; color: Theme.muted }
    Avatar { objectName: "imageProfile"; anchors.centerIn: parent; width: 46 }
    RoundedRectangle {
        anchors { right: parent.right; bottom: parent.bottom; margins: -2 }
        visible: voice.interactable
        width: 22
        height: 22
        radius: 11
        color: voice.judge ? Theme.danger : Theme.good

        Icon { anchors.centerIn: parent; name: "sound"; size: 14; color: Theme.accentText }
    }
}
