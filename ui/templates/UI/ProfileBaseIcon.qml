import QtQuick
import Nimbra

Item {
    id: icon

    property string caption
    readonly property bool showsCaption: parent && parent.showsCaptions === true

    width: parent && parent.cellSize ? parent.cellSize : 64
    height: width + (showsCaption ? 18 : 0)

    Behaviour { type: "Nimbra.MainMenu.Profile.ProfileIcon" }
    Pressable {
        objectName: "ProfileButton"
        anchors.fill: parent

        Avatar { objectName: "ImageComponent"; anchors.centerIn: frame; width: Math.round(icon.width * 0.4) * 2 }
        Picture { id: frame; objectName: "BackGroundComponent"; width: icon.width; height: width; source: "Menu/profile" }
        Label {
            visible: icon.showsCaption
            y: icon.width
            width: icon.width
            value: icon.caption
            size: Theme.caption
            color: Theme.muted
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
