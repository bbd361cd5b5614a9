import QtQuick
import Nimbra.Native

Picture {
    // "heart" or "hourglass".
    property string name: "hourglass"

    source: "Currency/" + name
    implicitWidth: 28
    implicitHeight: 28
}
