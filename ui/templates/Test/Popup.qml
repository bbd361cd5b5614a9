import QtQuick
import QtQuick.Layouts
import Nimbra

Popup {
    Label {
        Layout.fillWidth: true
        value: "A popup keeps all input to itself. 팝업이에요. 這是彈出視窗。"
        horizontalAlignment: Text.AlignHCenter
    }
    Button { objectName: "okButton"; Layout.fillWidth: true; text: "OK" }
}
