import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.ContactList.BoardManager" }

    ScreenFrame {
        PhoneTabs { showsContacts: true }
        ScrollView {
            objectName: "scrollRect"
            anchors { fill: parent; topMargin: 70 }

            Grid { objectName: "scrollContent"; x: Theme.margin; topPadding: 4; bottomPadding: Theme.margin; columns: 3; spacing: 10 }
        }
    }
}
