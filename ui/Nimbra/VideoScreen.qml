import QtQuick
import Nimbra.Native

// Plays a video over the whole scene; unseen until then.
Item {
    anchors.fill: parent
    z: 90

    Behaviour { type: "Nimbra.YoutubeMng" }

    Item {
        objectName: "videoFrame"
        anchors.fill: parent

        Behaviour { type: "Nimbra.YoutubeScreenMode" }

        Rectangle {
            id: frame

            property bool landscape: false

            objectName: "videoRoot"
            anchors.fill: parent
            visible: false
            color: "black"

            Blocker {}
            // A window cannot be turned on its side, so a wide video takes the window's width instead.
            Video {
                objectName: "videoPlayer"
                anchors.centerIn: parent
                width: parent.width
                height: frame.landscape ? width * 9 / 16 : parent.height
            }
            Spinner {
                objectName: "videoLoadingView"
                anchors.centerIn: parent
                size: 56
            }
            Button {
                objectName: "videoSkipButton"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                kind: "secondary"
                icon: "skip"
                textKey: "popup.skip_video"
            }
        }
    }
}
