import QtQuick
import Nimbra

// An icon for each extra content, lit once the player has opened it.
Item {
    component ContentIcon: Item {
        id: entry

        property int kind
        property string name
        property bool opened: false

        objectName: "contentIcon_" + name
        width: 84
        height: 104

        Behaviour {
            type: "Nimbra.UI.Profile.DlcIcon"
            property int dlcKind: entry.kind
            property string enableSprite: "Specials/icon_" + entry.name
            property string disableSprite: "Specials/icon_" + entry.name + "_off"
        }
        RoundedRectangle { anchors { fill: picture; margins: -3 } radius: width / 2; color: entry.opened ? Theme.gold : Theme.line }
        Avatar { id: picture; objectName: "ImageComponent"; x: 14; y: 4; opacity: entry.opened ? 1 : 0.4 }
        Icon { objectName: "locked"; anchors.centerIn: picture; visible: !entry.opened; name: "lock"; size: 20 }
        Label {
            // A name without spaces, as in Chinese, shrinks on one line instead of leaving a character on the next.
            readonly property bool oneWord: !value.includes(" ")

            anchors { fill: parent; topMargin: 68 }
            textKey: "dlc." + entry.name + ".name"
            size: Theme.caption
            minSize: 9
            color: entry.opened ? Theme.text : Theme.muted
            wrapMode: oneWord ? Text.NoWrap : Text.WordWrap
            fontSizeMode: oneWord ? Text.HorizontalFit : Text.Fit
            horizontalAlignment: Text.AlignHCenter
        }
    }

    implicitHeight: 120

    Behaviour { type: "Nimbra.UI.Profile.DlcIconManager" }

    ScrollView {
        objectName: "iconScroll"
        anchors.fill: parent
        horizontal: true

        // Five icons fit the width whole.
        Row {
            spacing: 4
            padding: 4

            ContentIcon { kind: 0; name: "christmas" }
            ContentIcon { kind: 1; name: "aprilfools" }
            ContentIcon { kind: 2; name: "valentine" }
            ContentIcon { kind: 3; name: "another" }
            ContentIcon { kind: 4; name: "tolvek" }
            ContentIcon { kind: 5; name: "nerith" }
            ContentIcon { kind: 6; name: "daltorvane" }
            ContentIcon { kind: 7; name: "ivrel" }
        }
    }
}
