import QtQuick
import QtQuick.Layouts

RichLabel {
    Layout.fillWidth: true
    size: Theme.title - 2
    bold: true
    horizontalAlignment: Text.AlignHCenter
}
