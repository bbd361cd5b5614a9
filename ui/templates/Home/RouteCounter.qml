import QtQuick
import Nimbra

// The endings reached on one member's route.
Column {
    id: counter

    property string code: "h"
    property alias count: countLabel.value
    property bool isBegun: false

    width: parent ? parent.width / 4 : 0
    topPadding: 10
    bottomPadding: 6

    Avatar { anchors.horizontalCenter: parent.horizontalCenter; source: "Portraits/" + counter.code; opacity: counter.isBegun ? 1 : 0.55 }
    Label { anchors.horizontalCenter: parent.horizontalCenter; topPadding: 4; textKey: "name." + counter.code; size: Theme.small }
    Label { id: countLabel; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.caption; bold: true; color: counter.isBegun ? Theme.gold : Theme.muted }
}
