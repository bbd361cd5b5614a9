import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.Test.RegexParser" }

    Rectangle { anchors.fill: parent; color: Theme.surface }
    TitleBanner { y: 8; title: "Standing-figure pattern" }
    RichLabel { objectName: "resultText"; anchors { fill: parent; margins: 44; topMargin: 84 } }
}
