import QtQuick
import Nimbra

Item {
    id: endings

    readonly property bool both: judgeHalf.visible && forgiveHalf.visible

    component Half: Column {
        id: half

        property bool judge: false

        width: endings.both ? (card.width - 49) / 2 : card.width - 24
        spacing: 10

        Label {
            width: parent.width
            textKey: half.judge ? "vae.judge_ending" : "vae.forgive_ending"
            size: Theme.small
            bold: true
            color: half.judge ? Theme.danger : Theme.good
            horizontalAlignment: Text.AlignHCenter
        }
        SectionButton { objectName: "buttonChatroom"; width: parent.width }
        SectionButton { objectName: "buttonBuy"; width: parent.width }
        VoiceButton { objectName: "buttonSound"; anchors.horizontalCenter: parent.horizontalCenter; judge: half.judge }
    }

    width: parent ? parent.width : 0
    implicitHeight: card.height + (toReset.visible ? toReset.height : 0)

    Behaviour { type: "Nimbra.AfterEnding.Component.tolvekAfterEndingEndItem" }
    Card {
        id: card
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Math.max(judgeHalf.visible ? judgeHalf.height : 0, forgiveHalf.visible ? forgiveHalf.height : 0) + 26
        border.color: Theme.alpha(Theme.gold, 0.7)

        Half { id: judgeHalf; objectName: "objectJudge"; x: 12; y: 12; judge: true }
        Rectangle { objectName: "objectVerticalLine"; anchors.centerIn: parent; width: 1; height: parent.height - 28; color: Theme.line }
        Half { id: forgiveHalf; objectName: "objectForgive"; x: parent.width - width - 12; y: 12 }
    }
    Thread { id: toReset; objectName: "objectVerticalLineToReset"; y: card.height }
}
