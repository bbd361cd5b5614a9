import QtQuick
import Nimbra

// A card of rows under an optional heading.
Column {
    default property alias rows: list.data
    property alias textKey: heading.textKey

    width: parent ? parent.width : 0
    spacing: 6

    Label { id: heading; visible: value !== ""; leftPadding: 6; size: Theme.small; bold: true; color: Theme.muted }
    Card {
        width: parent.width
        height: list.height + 8

        Column { id: list; y: 4; width: parent.width }
    }
}
