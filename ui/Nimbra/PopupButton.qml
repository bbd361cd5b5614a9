import QtQuick
import QtQuick.Layouts

// Those in one RowLayout share its width evenly.
Button {
    Layout.fillWidth: true
    Layout.preferredWidth: 100
}
