import QtQuick

RichLabel {
    size: Theme.title - 2
    bold: true
    color: Theme.gold
    lineHeight: 1
    wrapMode: Text.NoWrap
}
