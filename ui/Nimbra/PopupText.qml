import QtQuick
import QtQuick.Layouts

// The message of a Popup. It scrolls when the card has no more room for it.
ScrollView {
    id: view

    property alias labelName: label.objectName
    property alias value: label.value
    property alias textKey: label.textKey
    property alias size: label.size
    property alias color: label.color
    property alias alignment: label.horizontalAlignment
    // What the label's sides take beside its text.
    readonly property real sidePadding: label.leftPadding + label.rightPadding

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: Math.ceil(label.height)
    interactive: rangeY > 1

    EvenLabel {
        id: label
        width: view.width
        topPadding: 6
        bottomPadding: 4
        leftPadding: 6
        rightPadding: 6
        horizontalAlignment: Text.AlignHCenter
    }
}
