import QtQuick
import Nimbra

Column {
    id: entry

    // The speaker, ": " and the line.
    property string content
    readonly property int colon: content.indexOf(": ")

    width: parent ? parent.width : 0
    spacing: 2

    Label { visible: entry.colon > 0; value: entry.content.substring(0, entry.colon); size: Theme.small; bold: true; color: Theme.accent }
    RichLabel { width: parent.width; value: entry.content.substring(entry.colon + 2); color: entry.colon > 0 ? Theme.text : Theme.muted }
}
