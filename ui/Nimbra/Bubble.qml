import QtQuick
import Nimbra

// One entry of a chat: a portrait, a name and a bubble. `SpeechBubble` fills it.
Item {
    id: entry

    // The player's own, on the right.
    property bool mine: false
    property bool showsName: true
    // Room under the bubble for what a template adds there.
    property real footerHeight: 0
    property alias background: frame.source
    property alias corner: tail.source
    readonly property alias wrap: wrap
    readonly property alias frame: frame

    // "plain", "framed" (nine-sliced), "shaped" (stretched whole), "picture" or "emoticon".
    property string kind: "plain"
    // The widest that a plain or framed bubble gets, and the size of a shaped one. -1 leaves it to the text.
    property real bubbleWidth: -1
    property real bubbleHeight: -1
    property real boxWidth: 0
    property real boxHeight: 0
    // Of the text box, with y pointing up. Our shapes are nearly symmetrical, so half of it is enough.
    property real textOffsetX: 0
    property real textOffsetY: 0
    property real buttonWidth: 0
    property real buttonHeight: 0
    property real textPadding: 10
    property real pictureGap: 14
    property real nameGap: 2
    property bool flashing: false
    // The writing on an icon card, beside its picture.
    property string iconText: ""
    property real rightPadding: 15
    property real wrapLeft: 0
    property real wrapRight: 0
    property real wrapTop: 0
    property real wrapBottom: 0

    readonly property bool shaped: kind === "shaped"
    readonly property real shapeWidth: Math.min(wrap.width, bubbleWidth > 0 ? bubbleWidth : boxWidth * 1.3 + 20)
    readonly property bool hasButton: kind === "picture" || kind === "emoticon"
    readonly property real nearEdge: 12 + portrait.width + Math.max(2, pictureGap)
    readonly property real sidePadding: textPadding + 6
    readonly property bool inView: (flashing || kind === "emoticon") && parent !== null && parent.viewTop !== undefined
                                   && y + height > parent.viewTop && y < parent.viewBottom

    function reset() {
        textOffsetX = textOffsetY = 0
        kind = "plain"
        bubbleWidth = bubbleHeight = -1
        textPadding = 10
        pictureGap = 14
        nameGap = 2
        flashing = false
        iconText = ""
    }

    width: 480
    height: Math.ceil(Math.max(portrait.height, wrap.y + wrap.height + wrapBottom)) + 12

    RoundedRectangle {
        id: portrait

        x: entry.mine ? entry.width - 12 - width : 12
        width: 56
        height: 56
        radius: 28
        color: face.hasSprite ? Theme.alpha(Theme.text, 0.85) : Theme.raised

        Avatar {
            id: face

            objectName: "speakerImage"
            x: 2
            y: 2
            width: 52
        }
        Picture {
            visible: !face.hasSprite
            anchors.centerIn: parent
            width: 30
            height: 30
            source: visible ? "Icons/person" : ""
            color: Theme.muted
        }
    }

    Item {
        id: wrap

        readonly property real contentTop: entry.showsName ? plate.height + Math.max(-2, entry.nameGap) + 2 : 0

        objectName: "bubbleWrap"
        x: entry.wrapLeft + (entry.mine ? entry.rightPadding : entry.nearEdge)
        y: entry.wrapTop
        width: entry.width - entry.nearEdge - entry.rightPadding - entry.wrapLeft - entry.wrapRight
        height: contentTop + (entry.hasButton ? button.height : frame.height) + entry.footerHeight
        transformOrigin: entry.mine ? Item.TopRight : Item.TopLeft

        // Keeps the name readable on any background.
        RoundedRectangle {
            id: plate

            visible: entry.showsName
            x: entry.mine ? wrap.width - width : 0
            width: Math.ceil(name.implicitWidth) + 18
            height: 22
            radius: 11
            color: name.color.hslLightness > 0.5 ? "#590B1020" : "#99FFFFFF"

            Label {
                id: name

                objectName: "speakerNameText"
                anchors.centerIn: parent
                size: 14
                bold: true
                lineHeight: 1
                color: Theme.accentText
            }
        }

        Picture {
            id: frame

            objectName: "bubbleImage"
            visible: !entry.hasButton
            x: entry.mine ? wrap.width - width : 0
            y: wrap.contentTop
            width: Math.ceil(entry.shaped ? entry.shapeWidth
                                          : Math.max(52, Math.min(words.width, words.contentWidth) + 2 * entry.sidePadding))
            height: Math.ceil(entry.shaped ? Math.max(words.contentHeight + 48, entry.bubbleHeight > 0 ? entry.bubbleHeight : entry.boxHeight * 1.3 + 24)
                                           : Math.max(46, words.contentHeight + 2 * entry.textPadding))
            fit: Picture.Stretch
            slice: entry.shaped ? 0 : entry.kind === "framed" ? 42 : 20

            Picture {
                id: tail

                objectName: "cornerImage"
                visible: entry.kind === "plain"
                x: entry.mine ? frame.width - width + 8 : -8
                mirror: entry.mine
            }
            RichLabel {
                id: words

                readonly property real room: (entry.bubbleWidth > 0 ? Math.min(entry.bubbleWidth, wrap.width) : wrap.width) - 2 * entry.sidePadding

                objectName: "bubbleText"
                x: entry.shaped ? Math.round((frame.width - width + entry.textOffsetX) / 2) : entry.sidePadding
                y: Math.round((frame.height - height - entry.textOffsetY) / 2) + 1
                width: entry.shaped ? Math.min(entry.boxWidth, entry.shapeWidth * 0.76) : Math.min(Math.ceil(oneLine.implicitWidth), room)
                height: entry.shaped ? Math.min(entry.boxHeight, entry.bubbleHeight > 0 ? entry.bubbleHeight * 0.7 : entry.boxHeight) : implicitHeight
                wrapMode: entry.shaped ? Text.WordWrap : Text.Wrap
                fontSizeMode: entry.shaped ? Text.Fit : Text.FixedSize
                verticalAlignment: Text.AlignVCenter
            }
            // The words as wide as they are on one line. A wrapping text's own implicit width moves with its width (a
            // line of Chinese that wraps grows by a unit), so the words' width cannot be drawn from it.
            Text {
                id: oneLine

                visible: false
                text: words.text
                textFormat: words.textFormat
                font: words.font
            }
            RoundedRectangle {
                objectName: "newImage"
                x: entry.mine ? -3 : frame.width - 9
                y: -3
                width: 12
                height: 12
                radius: 6
                color: Theme.heart
                border { color: Theme.text; width: 2 }
            }
        }

        Pressable {
            id: button

            // From 0 to 1 and back, then a rest, while an emoticon or a waiting icon is in view.
            readonly property real beat: {
                const at = hop.phase * hop.seconds
                return at < 0.38 ? 1 - Math.pow(1 - at / 0.38, 2) : at < 0.76 ? 1 - Math.pow(at / 0.38 - 1, 2) : 0
            }

            objectName: "imgButton"
            visible: entry.hasButton
            enabled: entry.kind === "picture"
            x: entry.mine ? wrap.width - width : 0
            y: wrap.contentTop
            width: entry.buttonWidth
            height: entry.buttonHeight

            Cycle { id: hop; seconds: 1.18; rate: 30; running: entry.inView && button.visible }

            RoundedRectangle {
                visible: entry.kind === "picture"
                anchors { fill: parent; margins: entry.flashing ? -2 - 3 * button.beat : -2 }
                radius: 20
                color: entry.flashing ? Theme.gold : Theme.alpha(Theme.text, 0.85)
            }
            Picture {
                // An emoticon hops within its button.
                readonly property real inset: entry.kind === "emoticon" ? 14 : 0

                objectName: "imgButtonImage"
                y: inset * (0.85 - 0.5 * button.beat)
                width: button.width - inset
                height: button.height - inset
                smooth: true
                antialiasing: true
                rotation: entry.kind === "emoticon" ? 4 * button.beat : 0
                fit: entry.kind === "emoticon" ? Picture.Contain : Picture.Cover
                radius: entry.kind === "emoticon" ? 0 : 18
            }
            Label {
                objectName: "iconText"
                visible: entry.iconText !== ""
                x: 76
                y: 6
                width: parent.width - x - 38
                height: parent.height - 12
                value: entry.iconText
                size: Theme.small
                minSize: 9
                bold: true
                wrapMode: Text.NoWrap
                lineHeight: 1
                color: "#2A3258"
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
