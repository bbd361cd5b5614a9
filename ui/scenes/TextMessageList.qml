import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.TextMessageList.BoardManager" }

    ScreenFrame {
        EmptyNote { visible: threads.children.length === 0; textKey: "textmessage.none" }
        ScrollView {
            objectName: "scrollRect"
            anchors.fill: parent

            Column { id: threads; objectName: "scrollContent"; x: Theme.margin; width: 480 - 2 * x; topPadding: 6; bottomPadding: Theme.margin; spacing: 10 }
        }
    }
}
