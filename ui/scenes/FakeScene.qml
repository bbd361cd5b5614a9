import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.FakeScene.BoardManager" }

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
}
