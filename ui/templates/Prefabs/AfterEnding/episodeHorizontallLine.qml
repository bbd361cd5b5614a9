import QtQuick
import Nimbra

Item {
    width: parent ? parent.width : 0
    implicitHeight: 18

    Thread { height: parent.height }
}
