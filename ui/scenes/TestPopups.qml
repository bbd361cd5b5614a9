import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.Drive.PopupGallery" }

    ScreenFrame {
        titleKey: "titlebanner.chatroom_list"

        Label { id: status; objectName: "status"; x: Theme.margin; height: 32; color: Theme.gold }
        CallingDots { x: 400; y: 8 }
        ScrollView {
            id: list
            objectName: "scrollRect"
            anchors { fill: parent; topMargin: status.height; leftMargin: Theme.margin; rightMargin: 32 }
            showsIndicator: false

            Grid { objectName: "scrollContent"; columns: 2; spacing: 8; bottomPadding: Theme.margin }
        }
        PseudoScrollbar {
            view: list
            anchors { top: list.top; bottom: list.bottom; right: parent.right; bottomMargin: Theme.margin }
        }
    }
    Layer { objectName: "PinchSpace"; order: 50 }
    VideoScreen { objectName: "video" }
}
