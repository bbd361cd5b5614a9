import QtQuick
import Nimbra

Card {
    id: episode

    property int number

    component Verdict: Column {
        property alias lampName: lamp.objectName
        property alias textKey: label.textKey

        anchors.verticalCenter: parent.verticalCenter
        width: 72

        Picture { id: lamp; anchors.horizontalCenter: parent.horizontalCenter; width: 34; height: 34 }
        Label { id: label; width: parent.width; size: Theme.caption; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    }

    x: Theme.margin
    width: parent ? parent.width - 2 * Theme.margin : 0
    implicitHeight: 148

    Behaviour { type: "Nimbra.AfterEnding.Component.tolvekAfterEndingItem" }
    SectionButton { objectName: "buttonChatroom"; x: 12; y: 12; width: parent.width - 24 }
    SectionButton { objectName: "buttonBuy"; x: 12; y: 12; width: parent.width - 24 }
    Row {
        x: 16
        y: 82

        VoiceButton { objectName: "buttonSoundJudge"; judge: true }
        Verdict { lampName: "imageLightJudge"; textKey: "vae.judge" }
    }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 92; value: episode.number; size: Theme.title; bold: true; lineHeight: 1; color: Theme.line }
    Row {
        x: parent.width - width - 16
        y: 82

        Verdict { lampName: "imageLightForgive"; textKey: "vae.forgive" }
        VoiceButton { objectName: "buttonSoundForgive" }
    }
}
