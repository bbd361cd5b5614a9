import QtQuick

// A rich label whose lines narrow step by step while the last one would hold a word or a character alone.
RichLabel {
    id: label

    // The width that the lines are narrowed to; 0 while they take the whole width.
    property real lineRoom: 0

    function narrowLines() {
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
        if (line.isLast && line.number > 0 && line.implicitWidth < 2.5 * font.pixelSize)
            Qt.callLater(label.narrowLines)
    }
}
