import QtQuick
import Nimbra

Label {
    width: parent ? parent.width : 0
    topPadding: 12
    bottomPadding: 4
    size: Theme.small
    bold: true
    color: Theme.gold
}
