import QtQuick
import Nimbra.Native

Text {
    id: label

    // A label of a list's row is given its text from outside, and never looks one up: the lookup is bound only to a
    // label that is given a key.
    property string textKey
    property string value
    property bool rich: false
    property real size: Theme.body
    // Above 0, the text shrinks down to this size in order to fit.
    property real minSize: 0
    property bool bold: false
    property string fontName
    property bool fontFound: true
    // In hundredths of the size.
    property real characterSpacing: 0
    property real lineSpacing: 0

    // Qt fits plain text by itself; text with tags is fitted here.
    property real shrunkBy: 0

    // Most labels show plain text, and a label is made for each row of a list: what only text with tags needs is
    // worked out when it changes, not bound for every label.
    function markup() {
        return rich && value.includes("<") ? Host.toHtml(value, size - shrunkBy) : ""
    }

    function fitsTags() {
        return rich && minSize > 0 && value.includes("<")
    }

    function fitTags() {
        shrunkBy = 0
        while (fitsTags() && size - shrunkBy > minSize && (contentHeight > height + 1 || contentWidth > width + 1))
            shrunkBy += 1
    }

    function refit() {
        if (shrunkBy > 0 || fitsTags())
            Qt.callLater(label.fitTags)
    }

    // The format changes first, so that a plain text is never read as HTML.
    function show() {
        const tagged = markup()
        if ((textFormat === Text.RichText) !== (tagged !== "")) {
            text = ""
            textFormat = tagged ? Text.RichText : Text.PlainText
        }
        text = tagged || value
    }

    color: Theme.text
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: fontName === "" ? Theme.font : Theme.family(fontName)
    font.pixelSize: Math.max(1, Math.round(size - shrunkBy))
    font.bold: bold
    font.hintingPreference: Font.PreferVerticalHinting
    fontSizeMode: minSize > 0 ? Text.Fit : Text.FixedSize
    minimumPixelSize: 1
    // Noto's lines are much further apart than Nanum's.
    lineHeight: (font.family.startsWith("Noto") ? 0.92 : 1.14) + lineSpacing / 100

    // What few labels use is set when it changes, not bound for every label.
    onTextKeyChanged: value = Qt.binding(() => textKey ? Tr.text(textKey) : "")
    onFontNameChanged: fontFound = fontName === "" || Theme.hasFont(fontName)
    onMinSizeChanged: minimumPixelSize = Math.max(1, minSize)
    onCharacterSpacingChanged: font.letterSpacing = characterSpacing * size / 100
    onValueChanged: {
        show()
        refit()
    }
    onRichChanged: show()
    onSizeChanged: {
        if (characterSpacing !== 0)
            font.letterSpacing = characterSpacing * size / 100
        if (rich)
            show()
    }
    onShrunkByChanged: if (rich) show()
    onWidthChanged: refit()
}
