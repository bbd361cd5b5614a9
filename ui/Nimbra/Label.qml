import QtQuick
import Nimbra.Native

Text {
    id: label

    property string textKey
    property string value: textKey ? Tr.text(textKey) : ""
    property bool rich: false
    property real size: Theme.body
    // Above 0, the text shrinks down to this size in order to fit.
    property real minSize: 0
    property bool bold: false
    property string fontName
    // In hundredths of the size.
    property real characterSpacing: 0
    property real lineSpacing: 0

    // Qt fits plain text by itself; text with tags is fitted here.
    property real shrunkBy: 0
    readonly property string html: rich && value.includes("<") ? Host.toHtml(value, size - shrunkBy) : ""
    readonly property bool fitsTags: rich && minSize > 0 && value.includes("<")

    function fitTags() {
        shrunkBy = 0
        while (fitsTags && size - shrunkBy > minSize && (contentHeight > height + 1 || contentWidth > width + 1))
            shrunkBy += 1
    }

    function refit() {
        if (fitsTags || shrunkBy > 0)
            Qt.callLater(label.fitTags)
    }

    // The format changes first, so that a plain text is never read as HTML.
    function show() {
        const markup = rich && value.includes("<") ? Host.toHtml(value, size - shrunkBy) : ""
        if ((textFormat === Text.RichText) !== (markup !== "")) {
            text = ""
            textFormat = markup ? Text.RichText : Text.PlainText
        }
        text = markup || value
    }

    color: Theme.text
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Theme.family(fontName)
    font.pixelSize: Math.max(1, Math.round(size - shrunkBy))
    font.bold: bold
    font.letterSpacing: characterSpacing * size / 100
    font.hintingPreference: Font.PreferVerticalHinting
    fontSizeMode: minSize > 0 ? Text.Fit : Text.FixedSize
    minimumPixelSize: Math.max(1, minSize)
    // Noto's lines are much further apart than Nanum's.
    lineHeight: (font.family.startsWith("Noto") ? 0.92 : 1.14) + lineSpacing / 100

    onValueChanged: {
        show()
        refit()
    }
    onHtmlChanged: show()
    onWidthChanged: refit()
}
