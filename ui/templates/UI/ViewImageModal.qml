import QtQuick
import Nimbra

Rectangle {
    id: viewer

    // The picture's width over its height.
    property real aspect: 1
    property bool fitted: true
    property bool narrow: false

    objectName: "imageViewer"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: "#05060D"
    clip: true

    Behaviour { type: "Nimbra.Component.PinchZoom" }
    Behaviour { type: "Nimbra.Component.Transitory.ViewImageModal" }

    Blocker {}
    Picture {
        objectName: "img"
        anchors.centerIn: parent
        width: viewer.fitted ? Math.min(viewer.narrow ? 400 : viewer.width, viewer.height * viewer.aspect)
                             : Math.max(viewer.width, viewer.height * viewer.aspect)
        height: width / viewer.aspect
    }
    TouchArea { objectName: "imgButton"; anchors.fill: parent }
    Rectangle {
        objectName: "bar"
        width: parent.width
        height: 64
        color: Theme.scrim

        IconButton { objectName: "closeButton"; x: 8; y: 8; icon: "close" }
        Button {
            objectName: "sizeToggle"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 76
            height: 44
            kind: "secondary"
        }
    }
}
