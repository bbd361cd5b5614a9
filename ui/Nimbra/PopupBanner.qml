import QtQuick
import QtQuick.Layouts
import Nimbra.Native

Picture {
    Layout.fillWidth: true
    Layout.preferredHeight: 138
    fit: Picture.Cover
    radius: Theme.radius
}
