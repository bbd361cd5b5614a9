import QtQuick
import Nimbra.Native

Item {
    id: icon

    property string name
    property real size: 24
    property alias color: picture.color
    property alias sprite: picture.sprite
    property alias drawn: picture.drawn

    implicitWidth: size
    implicitHeight: size

    Picture {
        id: picture
        anchors.fill: parent
        source: icon.name ? "Icons/" + icon.name : ""
        color: Theme.text
    }
}
