import QtQuick
import Nimbra

Scene {
    component Control: Pressable {
        property alias icon: glyph.name

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 76
        height: 76

        RoundedRectangle { anchors.fill: parent; radius: width / 2; color: Theme.accent }
        Icon { id: glyph; anchors.centerIn: parent; size: 34; color: Theme.accentText }
    }

    Behaviour { type: "Nimbra.FreeTalk.BoardManager" }

    ScreenFrame {
        source: "AfterEnding/background"
        dim: 0.78

        Picture { id: headphone; anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 120; source: "AfterEnding/headphones" }
        Label {
            id: advice
            anchors { top: headphone.bottom; topMargin: 6; left: parent.left; right: parent.right }
            textKey: "freetalk.headphones"
            size: Theme.small
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
        Card {
            anchors { top: advice.bottom; left: parent.left; right: parent.right; bottom: pause.top; margins: Theme.margin }

            ScrollView {
                id: view
                objectName: "scrollRect"
                anchors { fill: parent; topMargin: 8; bottomMargin: 8 }
                showsIndicator: false

                Label { objectName: "freeTalkText"; width: view.width; padding: 16; leftPadding: 26; rightPadding: 30; size: 19; lineSpacing: 14 }
            }
            Label { objectName: "loadingText"; anchors.centerIn: parent; textKey: "loading.load_data"; size: Theme.small; color: Theme.muted }
            PseudoScrollbar { view: view; anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 12; bottomMargin: 12 } }
        }
        Control { id: pause; objectName: "pauseButton"; icon: "pause" }
        Control { objectName: "playButton"; icon: "play"; visible: false }
    }
}
