import QtQuick
import QtQuick.Layouts
import Nimbra.Native

Picture {
    // "heart" or "hourglass".
    property string name: "hourglass"

    source: "Currency/" + name
    Layout.preferredWidth: 30
    Layout.preferredHeight: 30
}
