import QtQuick
import Nimbra

Button {
    width: 210
    kind: "secondary"
    text: objectName
}
