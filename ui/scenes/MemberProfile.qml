import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.MemberProfile.BoardManager" }
    ScreenFrame {
        Card {
            anchors { fill: parent; margins: Theme.margin; topMargin: 4 }
            radius: 24

            Picture { objectName: "profileBackground"; anchors.fill: parent; fit: Picture.Cover; radius: parent.radius }
            RoundedRectangle {
                id: plate

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                height: words.height + 100
                radius: 18
                color: Theme.alpha(Theme.ground, 0.9)

                RoundedRectangle { objectName: "profileBg"; anchors.fill: parent; radius: parent.radius; color: "transparent" }
                RoundedRectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: -8 }
                    width: 148
                    height: 148
                    radius: 74
                    color: Theme.text

                    Avatar { objectName: "profileFace"; anchors.centerIn: parent; width: 140 }
                }
                Column {
                    id: words

                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
                    spacing: 6

                    Label { objectName: "profileNameText"; width: parent.width; size: 30; bold: true; horizontalAlignment: Text.AlignHCenter }
                    RichLabel { objectName: "profileText"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                    Label { objectName: "heartDisplayText"; visible: false }
                }
            }
        }
    }
}
