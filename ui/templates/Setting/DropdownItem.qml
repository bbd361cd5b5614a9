import QtQuick
import Nimbra

Button {
    width: parent ? parent.width : 0
    height: Theme.target
    kind: "secondary"
    color: Theme.surface
    radius: 0
}
