import QtQuick
import Nimbra.Native

RoundedRectangle {
    id: field

    property alias text: input.text
    property alias cursorPosition: input.cursorPosition
    property string placeholderKey
    property string placeholder: Tr.text(placeholderKey)
    property alias placeholderName: hint.objectName
    property bool masked: false
    property bool digitsOnly: false
    property int characterLimit: 0
    // Shows how much of the limit the text takes, at the right end of the field.
    property bool counted: false
    // Counted in UTF-16 units, as the limit is.
    readonly property int length: input.length
    readonly property bool full: characterLimit > 0 && input.length >= characterLimit
    property bool multiline: false
    property bool interactable: true
    property real size: Theme.body
    property alias horizontalAlignment: input.horizontalAlignment
    readonly property bool editing: input.activeFocus

    signal editEnded()

    function beginEdit() {
        input.forceActiveFocus()
    }

    implicitWidth: 280
    implicitHeight: multiline ? 140 : Theme.target + 6
    radius: 14
    color: Theme.ground
    border { width: editing ? 2 : 1; color: editing ? Theme.accent : Theme.line }
    opacity: interactable ? 1 : Theme.dimmed

    Label {
        id: hint
        anchors { fill: parent; margins: 6; leftMargin: 16; rightMargin: 16; topMargin: field.multiline ? 14 : 6 }
        visible: !input.text && !input.preeditText
        value: field.placeholder
        size: field.size
        minSize: 12
        color: Theme.alpha(Theme.muted, 0.75)
        lineHeight: 1
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: input.verticalAlignment
    }

    RegularExpressionValidator {
        id: digits
        regularExpression: /[0-9]*/
    }

    // A centred text keeps as much room free on the left as the count takes on the right.
    readonly property real countRoom: counted ? count.width + 12 : 0

    Label {
        id: count
        objectName: "countText"
        visible: field.counted
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        value: input.length + "/" + field.characterLimit
        size: Theme.small
        lineHeight: 1
        color: field.full ? Theme.gold : Theme.muted
    }

    // A counted field shows the whole of a text within its limit, at a smaller size where it must, rather than
    // scrolling its beginning out of sight: sixteen wide characters are wider than the field at a heading's size.
    TextMetrics {
        id: measure
        font { family: input.font.family; pixelSize: field.size }
        text: input.text + input.preeditText
    }
    readonly property real fittedSize: measure.advanceWidth > input.width - 2
        ? Math.max(12, Math.floor(field.size * (input.width - 2) / measure.advanceWidth)) : field.size

    TextInput {
        id: input
        objectName: "editor"
        anchors { fill: parent; leftMargin: 16 + (horizontalAlignment === TextInput.AlignHCenter ? field.countRoom : 0); rightMargin: 16 + field.countRoom }
        topPadding: field.multiline ? 14 : 0
        bottomPadding: topPadding
        // Empty, a centred field puts its cursor where the centred hint begins, not in the middle of it.
        rightPadding: hint.visible && horizontalAlignment === TextInput.AlignHCenter ? Math.min(hint.contentWidth + 6, width - 2) : 0
        clip: true
        enabled: field.interactable
        activeFocusOnTab: true
        selectByMouse: true
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.accentText
        font { family: Theme.family(""); pixelSize: field.counted && !field.multiline ? field.fittedSize : field.size }
        verticalAlignment: field.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.multiline ? TextInput.Wrap : TextInput.NoWrap
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        maximumLength: field.characterLimit > 0 ? field.characterLimit : 32767
        validator: field.digitsOnly ? digits : null
        onAccepted: field.forceActiveFocus()
        onActiveFocusChanged: if (!activeFocus) field.editEnded()
    }
}
