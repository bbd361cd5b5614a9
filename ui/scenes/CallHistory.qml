import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.CallHistory.BoardManager" }

    ScreenFrame {
        PhoneTabs {}
        EmptyNote { visible: calls.children.length === 0; textKey: "phone.no_calls" }
        ScrollView {
            objectName: "scrollRect"
            anchors { fill: parent; topMargin: 70 }

            Column { id: calls; objectName: "scrollContent"; x: Theme.margin; width: 480 - 2 * x; bottomPadding: Theme.margin; spacing: 10 }
        }
    }
}
