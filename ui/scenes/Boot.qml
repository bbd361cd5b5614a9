import QtQuick
import Nimbra
import "../templates/UI" as UI

Item {
    width: parent.width
    height: parent.height
    z: 1000

    Behaviour { type: "Nimbra.Loader" }
    Behaviour { type: "Nimbra.Control.UserInterface" }

    Layer {
        objectName: "topCanvas"
        tag: "TopCanvas"

        Behaviour { type: "Nimbra.TopCanvas" }
    }
    Layer {
        order: 1
        tag: "AppVersion"
        sortingLayer: "VersionLayer"

        Behaviour { type: "Nimbra.AppVersion" }
        Behaviour { type: "Nimbra.TouchFX" }

        Label {
            objectName: "appVersionText"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 6; bottomMargin: 1 }
            size: 10
            color: Theme.alpha(Theme.muted, 0.55)
        }
        IconButton {
            objectName: "developerButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: -10 }
            icon: "tool"
            size: 18
            color: Theme.gold
            filled: true

            Behaviour { type: "Nimbra.Control.DeveloperButton" }
        }
        UI.TouchSplash { objectName: "touchSplash" }
    }
}
