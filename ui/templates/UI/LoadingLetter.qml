import QtQuick
import Nimbra

Label {
    size: Theme.title
    bold: true
    wrapMode: Text.NoWrap
}
