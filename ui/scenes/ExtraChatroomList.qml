import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.ExtraChatroomList.BoardManager" }

    ScreenFrame {
        ScrollView {
            objectName: "scrollRect"
            anchors.fill: parent

            Column {
                objectName: "scrollContent"
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                topPadding: 6
                bottomPadding: 28
                spacing: 10
            }
        }
    }
}
