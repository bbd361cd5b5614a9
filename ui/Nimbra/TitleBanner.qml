import QtQuick
import Nimbra.Native

// The screen's name and its way back. Children line up at the right.
Item {
    id: banner

    default property alias actions: actionRow.data
    property string titleKey
    // Takes the place of the key's text.
    property string title
    property alias showsBack: back.visible

    objectName: "titleBanner"
    width: parent ? parent.width : 0
    height: 56

    Behaviour { type: "Nimbra.Layout.TitleBanner" }

    IconButton {
        id: back
        objectName: "backButton"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        icon: "back"
    }
    Label {
        objectName: "titleText"
        anchors { left: parent.left; leftMargin: back.visible ? 60 : Theme.margin; right: actionRow.left; rightMargin: 8 }
        height: parent.height
        value: banner.title || (banner.titleKey ? Tr.text(banner.titleKey) : "")
        size: Theme.title
        minSize: Theme.small
        bold: true
        lineHeight: 1
        verticalAlignment: Text.AlignVCenter
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 4
    }
}
