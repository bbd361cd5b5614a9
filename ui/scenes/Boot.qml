import QtQuick
import Nimbra

Item {
    width: parent.width
    height: parent.height
    z: 1000
}
