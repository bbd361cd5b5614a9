import QtQuick
import Nimbra

Button {
    objectName: "selButton"
    width: parent ? parent.width : 0
    kind: "secondary"
}
