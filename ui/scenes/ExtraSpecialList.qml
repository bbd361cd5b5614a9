import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.ExtraSpecialList.BoardManager" }

    ScreenFrame {
        titleKey: "titlebanner.dlc"

        ScrollView {
            objectName: "scrollRect"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            height: Math.min(parent.height, cards.height + Theme.margin)
            horizontal: true

            Row { id: cards; objectName: "scrollContent"; leftPadding: 30; rightPadding: 30; spacing: 30 }
        }
        NothingHere { visible: cards.children.length === 0; textKey: "replay.no_specials" }
    }
}
