import QtQuick

// Stands in the middle of a list that has no items.
Column {
    property alias textKey: label.textKey

    anchors { centerIn: parent; verticalCenterOffset: -40 }
    width: parent.width - 4 * Theme.margin
    spacing: Theme.margin

    Avatar { anchors.horizontalCenter: parent.horizontalCenter; width: 104; source: "Portraits/mizzle"; opacity: 0.7 }
    Label { id: label; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
}
