import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.TextMessageList.BoardManager" }

    ScreenFrame {
        EmptyNote { visible: threads.rowCount === 0; textKey: "textmessage.none" }
        ScrollView {
            objectName: "scrollRect"
            anchors.fill: parent

            RowPlaces { id: threads; objectName: "scrollContent"; x: Theme.margin; width: 480 - 2 * x; topPadding: 6 }
        }
    }
}
