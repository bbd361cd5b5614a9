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

    Behaviour {
        type: "Nimbra.FreeTalk.BoardManager"
        property string headPhoneEN: "AfterEnding/headphones_en"
        property string headPhoneSP: "AfterEnding/headphones_es"
        property string headPhoneZH: "AfterEnding/headphones_zh"
    }

    ScreenFrame {
        source: "AfterEnding/background"
        dim: 0.78

        // The words are in the picture, which the board picks for the language and shows at 0.7 of its size.
        Picture { id: headphone; objectName: "headphone"; anchors.horizontalCenter: parent.horizontalCenter; width: 280; height: 154; source: "AfterEnding/headphones_ko" }
        Card {
            anchors { top: headphone.bottom; left: parent.left; right: parent.right; bottom: pause.top; margins: Theme.margin }

            ScrollView {
                id: view
                objectName: "scrollRect"
                anchors { fill: parent; topMargin: 8; bottomMargin: 8 }
                showsIndicator: false

                Label { objectName: "freeTalkText"; width: view.width; padding: 16; leftPadding: 26; rightPadding: 30; size: 19; lineSpacing: 14 }
            }
            Label { objectName: "loadingText"; anchors.centerIn: parent; textKey: "loading.load_data"; size: Theme.small; color: Theme.muted }
            PseudoScrollbar { objectName: "psudoSlider"; view: view; shown: true; anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 12; bottomMargin: 12 } }
        }
        Control { id: pause; objectName: "pauseButton"; icon: "pause" }
        Control { objectName: "playButton"; icon: "play"; visible: false }
    }
}
