import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.CallHistory.BoardManager" }

    ScreenFrame {
        PhoneTabs {}
        EmptyNote { visible: calls.rowCount === 0; textKey: "phone.no_calls" }
        ScrollView {
            objectName: "scrollRect"
            anchors { fill: parent; topMargin: 70 }

            RowPlaces { id: calls; objectName: "scrollContent"; x: Theme.margin; width: 480 - 2 * x }
        }
    }
}
