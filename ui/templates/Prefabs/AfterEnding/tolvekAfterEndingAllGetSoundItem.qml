import QtQuick
import Nimbra

Card {
    x: Theme.margin
    width: parent ? parent.width - 2 * Theme.margin : 0
    implicitHeight: 84
    border.color: Theme.alpha(Theme.gold, 0.7)

    Behaviour { type: "Nimbra.AfterEnding.Component.tolvekAfterEndingAllGetSoundItem" }
    VoiceButton { objectName: "buttonSoundJudge"; x: 16; y: 16; judge: true }
    Label { anchors.centerIn: parent; textKey: "vae.closing_voices"; bold: true; color: Theme.gold }
    VoiceButton { objectName: "buttonSoundForgive"; x: parent.width - width - 16; y: 16 }
}
