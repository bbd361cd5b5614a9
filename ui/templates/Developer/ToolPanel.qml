import QtQuick
import QtQuick.Layouts
import Nimbra

Rectangle {
    id: panel

    property bool hasSlot: false
    property string route: "spch"

    component Heading: Label { Layout.topMargin: 10; size: Theme.small; bold: true; color: Theme.accent }
    component Tool: Button { Layout.fillWidth: true; Layout.preferredWidth: 1; implicitHeight: Theme.target; kind: "secondary"; size: Theme.small; radius: 14 }
    component Entry: InputField { Layout.fillWidth: true; Layout.preferredWidth: 1; implicitHeight: Theme.target }

    objectName: "toolPanel"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Theme.surface

    Behaviour { type: "Nimbra.Control.DebugTool" }

    Blocker {}
    Label { x: 36; y: 14; value: "Developer tools"; size: Theme.title; bold: true }
    Label { objectName: "stateText"; x: 36; y: 52; size: Theme.small; color: Theme.muted }
    IconButton { objectName: "closeButton"; anchors { right: parent.right; top: parent.top; margins: Theme.gap } icon: "close"; filled: true }

    ScrollView {
        anchors { fill: parent; topMargin: 82; bottomMargin: Theme.gap }

        ColumnLayout {
            x: 36
            width: panel.width - 36 - Theme.margin
            spacing: 6

            Heading { value: "Scenes" }
            RowLayout {
                Tool { objectName: "scriptsButton"; text: panel.hasSlot ? "Scripts\n(signs out)" : "Scripts" }
                Tool { objectName: "cheatButton"; text: "Cheats"; interactable: panel.hasSlot }
                Tool { objectName: "patternButton"; text: "Pattern test" }
            }
            Heading { value: "This process" }
            RowLayout {
                Tool { objectName: "cacheButton"; text: "Clear cache" }
                Tool { objectName: "testModeButton"; text: "Testing mode" }
                Tool { objectName: "aprilButton"; text: "April theme" }
            }

            ColumnLayout {
                visible: panel.hasSlot
                spacing: 6

                Heading { value: "Clock" }
                RowLayout {
                    Entry { objectName: "minutesInput"; placeholder: "minutes" }
                    Tool { objectName: "minutesButton"; text: "Skip minutes" }
                    Tool { objectName: "dayButton"; text: "Skip a day" }
                }
                RowLayout {
                    Entry { objectName: "dayInput"; placeholder: "day"; digitsOnly: true }
                    Entry { objectName: "sectionInput"; placeholder: "section"; digitsOnly: true }
                    Tool { objectName: "roomButton"; text: "Skip to room" }
                }
                Heading { value: "Route" }
                GridLayout {
                    columns: 4

                    Repeater {
                        model: ["spch", "spcg", "spcs", "spcy", "spcj", "spcd", "v"]

                        Tool { text: modelData; kind: panel.route === modelData ? "primary" : "secondary"; onClicked: panel.route = modelData }
                    }
                    Tool { objectName: "routeButton"; text: "Switch"; kind: "ghost" }
                }
                Heading { value: "Write to the log (--verbose)" }
                RowLayout {
                    Tool { objectName: "heartLogButton"; text: "Hearts" }
                    Tool { objectName: "routeLogButton"; text: "Route" }
                    Tool { objectName: "roomLogButton"; text: "Open rooms" }
                }
                Heading { value: "Hearts" }
                HeartTable {}
                Tool { objectName: "heartsButton"; text: "Set hearts, unsaved" }
            }
        }
    }
}
