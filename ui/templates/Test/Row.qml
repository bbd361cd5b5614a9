import QtQuick
import Nimbra

Button {
    width: parent ? parent.width : 0
    kind: "secondary"
}
