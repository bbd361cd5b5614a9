import QtQuick
import QtQuick.Layouts
import Nimbra

// The first row of a popup: its title, and the button that closes it.
RowLayout {
    property alias textKey: label.textKey
    property alias labelName: label.objectName
    property alias closeName: close.objectName

    Layout.fillWidth: true

    Label { id: label; Layout.fillWidth: true; size: Theme.heading; bold: true }
    IconButton { id: close; Layout.rightMargin: -12; Layout.topMargin: -6; Layout.bottomMargin: -6; icon: "close"; color: Theme.muted }
}
