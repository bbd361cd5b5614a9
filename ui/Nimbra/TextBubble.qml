import QtQuick
import Nimbra

// A text message, with its time below it.
Bubble {
    id: bubble

    showsName: false
    footerHeight: 20
    background: mine ? "Bubbles/text_own" : "Bubbles/text_other"

    Behaviour { type: "Nimbra.Chat.Component.TextBubble" }

    Label {
        objectName: "timeText"
        parent: bubble.wrap
        x: bubble.mine ? bubble.wrap.width - width - 6 : 6
        y: bubble.frame.height + 2
        size: 12
        color: Theme.muted
    }
}
