import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Nimbra

Scene {
    id: scene

    property bool empty: false

    component Language: Button { Layout.fillWidth: true; Layout.preferredWidth: 1; implicitHeight: Theme.target; size: Theme.small }

    function resizeWindow(width: real, height: real) {
        const window = scene.Window.window
        window.showNormal()
        window.width = width
        window.height = height
    }

    Behaviour { type: "Nimbra.ScriptSelect.BoardManager" }

    Rectangle { anchors.fill: parent; color: Theme.ground }
    TitleBanner {
        y: 8
        title: "Scripts"

        Button { objectName: "showFilesButton"; icon: "list"; kind: "ghost"; size: Theme.small }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; leftMargin: 36; topMargin: 76 }
        spacing: Theme.gap

        RowLayout {
            Language { objectName: "koreanButton"; text: "한국어" }
            Language { objectName: "englishButton"; text: "English" }
            Language { objectName: "spanishButton"; text: "Español" }
            Language { objectName: "twainButton"; text: "繁體中文" }
        }
        Label { objectName: "placeText"; Layout.fillWidth: true; size: Theme.caption; color: Theme.muted }
        Label { Layout.fillWidth: true; visible: scene.empty; value: "There is no .txt file in this folder." }
        ScrollView {
            objectName: "scrollRect"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column { objectName: "scrollContent"; width: parent.width; spacing: 8 }
        }
    }
}
