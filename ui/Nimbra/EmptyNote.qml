import QtQuick
import Nimbra

// Stands in the middle of a list that has nothing to show.
Column {
    property alias textKey: label.textKey

    anchors.centerIn: parent
    width: parent.width - 120
    spacing: Theme.gap

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; source: "Standing/dozing" }
    Label { id: label; width: parent.width; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
}
