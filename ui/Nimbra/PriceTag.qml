import QtQuick
import QtQuick.Layouts
import Nimbra.Native

// A dark pill for a currency's sign and an amount, which are its children.
RoundedRectangle {
    default property alias content: row.data

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: row.implicitWidth + 44
    implicitHeight: Math.max(52, row.implicitHeight + 12)
    radius: height / 2
    color: Theme.ground

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8
    }
}
