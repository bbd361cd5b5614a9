import QtQuick
import Nimbra

Item {
    id: separator

    component Rule: Rectangle {
        y: 16
        height: 1
        color: Theme.line
    }

    objectName: "dateLine"
    width: 480
    height: 44

    Behaviour { type: "Nimbra.UI.TextMessage.DottedLine" }

    Item {
        objectName: "StartLine"
        visible: false
        anchors.fill: parent

        Rule { x: Theme.margin; width: date.x - x - 12 }
        Label { id: date; objectName: "MsgSendTime"; anchors.horizontalCenter: parent.horizontalCenter; y: 6; size: Theme.caption; color: Theme.muted }
        Rule { x: date.x + date.width + 12; width: separator.width - Theme.margin - x }
    }
    Rule { objectName: "EndLine"; visible: false; x: Theme.margin; width: separator.width - 2 * x }
}
