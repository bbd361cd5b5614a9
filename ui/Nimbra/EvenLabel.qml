import QtQuick

// A rich label whose lines narrow step by step while the last one would hold a word or a character alone.
RichLabel {
    id: label

    // The width that the lines are narrowed to; 0 while they take the whole width.
    property real lineRoom: 0
    // Whether the last line, as laid out now, holds too little. A narrowing asked for at an older width waits for the
    // frame's end, and the text may fit by then.
    property bool lastLineShort: false

    function narrowLines() {
        if (!lastLineShort)
            return
        const room = width - leftPadding - rightPadding
        const next = (lineRoom > 0 ? lineRoom : room) - font.pixelSize
        if (next < room * 0.6)
            return
        lineRoom = next
        forceLayout()
    }

    function widen() {
        if (lineRoom === 0)
            return
        lineRoom = 0
        forceLayout()
    }

    onValueChanged: widen()
    onWidthChanged: widen()
    onLineLaidOut: line => {
        if (lineRoom > 0 && line.width > lineRoom) {
            if (horizontalAlignment === Text.AlignHCenter)
                line.x += (line.width - lineRoom) / 2
            line.width = lineRoom
        }
        if (!line.isLast)
            return
        lastLineShort = line.number > 0 && line.implicitWidth < 2.5 * font.pixelSize
        if (lastLineShort)
            Qt.callLater(label.narrowLines)
    }
}
