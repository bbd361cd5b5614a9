import QtQuick
import Nimbra

// Heads the rooms of one ending.
Item {
    width: parent ? parent.width : 0
    implicitHeight: title.height + 22

    Icon { x: 4; anchors.verticalCenter: title.verticalCenter; name: "flag"; size: 20; color: Theme.gold }
    RichLabel { id: title; objectName: "titleText"; x: 34; y: 18; width: parent.width - x; bold: true; lineHeight: 1; color: Theme.gold }
}
