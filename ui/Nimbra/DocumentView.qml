import QtQuick
import QtQuick.Layouts
import Nimbra

// A long text that scrolls inside a popup.
RoundedRectangle {
    property alias labelName: label.objectName

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: Math.min(420, label.height + 4)
    radius: 12
    color: Theme.ground

    ScrollView {
        id: view
        anchors { fill: parent; margins: 2 }

        RichLabel { id: label; width: view.width; padding: 14; size: Theme.small }
    }
}
