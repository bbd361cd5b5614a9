import QtQuick
import Nimbra

Column {
    property alias text: line.value

    width: parent ? parent.width : 0
    topPadding: 150
    spacing: Theme.margin

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "mail"; size: 72; color: Theme.line }
    Label { id: line; x: Theme.margin; width: parent.width - 2 * x; size: 25; horizontalAlignment: Text.AlignHCenter }
}
