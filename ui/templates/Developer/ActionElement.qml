import QtQuick
import QtQuick.Layouts
import Nimbra

RowLayout {
    width: parent ? parent.width : 0
    spacing: 8

    Behaviour { type: "Nimbra.ScriptSelect.Component.ActionElement" }

    Button { objectName: "actionButton1"; Layout.fillWidth: true; kind: "secondary"; radius: 14 }
    Button { objectName: "actionButton2"; Layout.preferredWidth: 130; visible: false; icon: "book"; radius: 14 }
}
