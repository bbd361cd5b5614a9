import QtQuick
import Nimbra

Item {
    objectName: "routeLoadingView"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Behaviour { type: "Nimbra.Component.LoadingView" }

    Blocker {}
    Picture { objectName: "routeImage"; anchors.fill: parent; fit: Picture.Cover }
    Spinner {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
        color: Theme.text
    }
}
