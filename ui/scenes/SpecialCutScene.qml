import QtQuick
import Nimbra

Scene {
    component Verse: RichLabel {
        anchors.centerIn: parent
        width: 400
        size: Theme.title
        opacity: 0
        lineSpacing: 20
        horizontalAlignment: Text.AlignHCenter
    }

    Behaviour { type: "Nimbra.SpecialCutScene.BoardManager" }

    Rectangle { anchors.fill: parent; color: "#070912" }
    Item {
        objectName: "christmasIntro"
        anchors.fill: parent
        visible: false

        Behaviour { type: "Nimbra.SpecialCutScene.Component.ChristmasSpecialIntro" }
        Picture { objectName: "backgroundImage"; anchors.fill: parent; source: "Specials/christmas_sky"; fit: Picture.Cover; opacity: 0 }
        Particles {
            objectName: "particle"
            anchors { fill: parent; topMargin: -200 }
            visible: false
            color: "white"
            count: 60
            size: 14
            direction: 180
            spread: 40
            distance: 260
            seconds: 9
            fromWholeArea: true
            loops: true
        }
        Verse { objectName: "substanceText"; anchors.verticalCenterOffset: -250; bold: true; size: Theme.heading + 2 }
    }
    Item {
        id: april
        objectName: "aprilFoolsIntro"
        anchors.fill: parent
        visible: false
        clip: true

        Behaviour {
            type: "Nimbra.SpecialCutScene.Component.AprilFoolsSpecialIntro"
            property string engLogo: "Title/logo_en"
            property string taiwanLogo: "Title/logo_tw"
        }
        Picture { anchors.fill: parent; source: "Specials/aprilfools_sky"; fit: Picture.Cover; opacity: 0.3 }
        Verse { objectName: "IntroText"; textKey: "special.aprilfools_intro" }
        Picture { objectName: "LogoImage"; anchors.centerIn: parent; width: 440; height: 240; visible: false; source: "Title/logo_ko" }
        Column {
            objectName: "Texts"

            // The share of the whole way into the distance; the text fades at a little over half.
            property real distance: 0

            x: 30
            y: april.height * (1 - distance * 1.7)
            width: 420
            spacing: 28
            visible: false
            scale: 1 / (1 + distance * 0.6)
            transformOrigin: Item.Top

            RichLabel { objectName: "EpisodeText"; width: parent.width; size: 32; bold: true; horizontalAlignment: Text.AlignHCenter }
            RichLabel { objectName: "StoryText"; width: parent.width; size: 24; lineSpacing: 16; horizontalAlignment: Text.AlignHCenter }
        }
        Rectangle {
            objectName: "fade"
            width: parent.width
            height: 160
            visible: false
            gradient: Gradient {
                GradientStop { position: 0; color: "#070912" }
                GradientStop { position: 1; color: "#00070912" }
            }
        }
    }
    Button {
        objectName: "skipButton"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        kind: "secondary"
        icon: "skip"
        textKey: "special.skip"
    }
}
