import QtQuick
import QtQuick.Layouts

// The parts of the story that the chat history and the call history offer.
ScrollView {
    id: picker

    property bool offersPrologues: false

    component Heading: Label {
        Layout.topMargin: 8
        size: Theme.small
        bold: true
        color: Theme.muted
    }

    component Part: Pressable {
        id: part

        property string route
        property string textKey
        property string picture: "Portraits/" + route
        // The picture stands above the text, not beside it.
        property bool upright: false

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: upright ? 100 : 56

        Card { anchors.fill: parent; color: part.hovered ? Theme.raised : Theme.surface }
        Avatar { id: face; x: part.upright ? (part.width - width) / 2 : 10; y: part.upright ? 10 : 8; width: part.upright ? 56 : 40; source: part.picture; opacity: part.interactable ? 1 : 0.3 }
        Icon { anchors.centerIn: face; visible: !part.interactable; name: "lock"; size: 20 }

        Label {
            anchors { fill: parent; margins: 6; leftMargin: part.upright ? 6 : 60; topMargin: part.upright ? 68 : 6 }
            textKey: part.textKey
            size: Theme.small
            minSize: 11
            bold: true
            lineHeight: 1
            wrapMode: Text.WordWrap
            horizontalAlignment: part.upright ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }

    component Character: Part { textKey: "name." + route; upright: true }

    anchors.fill: parent

    ColumnLayout {
        x: Theme.margin
        width: picker.width - 2 * Theme.margin
        spacing: 8

        Heading { textKey: "replay.beginnings" }
        GridLayout {
            columns: 2
            columnSpacing: 8
            rowSpacing: 8

            Part { objectName: "prologueButton0"; visible: picker.offersPrologues; route: "p"; textKey: "replay.prologue"; picture: "Portraits/mizzle" }
            Part { objectName: "prologueButton1"; visible: picker.offersPrologues; route: "pas"; textKey: "replay.prologue_another"; picture: "Emblems/another" }
            Part { objectName: "firstDayButton0"; route: "fd"; textKey: "replay.first_day"; picture: "Portraits/mizzle" }
            Part { objectName: "firstDayButton1"; route: "fdas"; textKey: "replay.first_day_another"; picture: "Emblems/another" }
        }

        Heading { textKey: "replay.common_routes" }
        RowLayout {
            spacing: 8

            Part { objectName: "commonButton0"; upright: true; route: "c1"; textKey: "story_select.casual_kind"; picture: "Emblems/common" }
            Part { objectName: "commonButton1"; upright: true; route: "c2"; textKey: "story_select.deep_kind"; picture: "Emblems/deep" }
            Part { objectName: "commonButton2"; upright: true; route: "c3"; textKey: "story_select.another_kind"; picture: "Emblems/another" }
        }

        // A button's number is its character's place in the cast; the seventh and eighth have no route.
        Heading { textKey: "replay.character_routes" }
        GridLayout {
            columns: 4
            columnSpacing: 8
            rowSpacing: 8

            Character { objectName: "routeButton3"; route: "y" }
            Character { objectName: "routeButton4"; route: "j" }
            Character { objectName: "routeButton1"; route: "g" }
            Character { objectName: "routeButton2"; route: "s" }
            Character { objectName: "routeButton0"; route: "h" }
            Character { objectName: "routeButton5"; route: "v" }
            Character { objectName: "routeButton8"; route: "u"; textKey: "name.x"; picture: "Portraits/x" }
        }

        Part { objectName: "specialButton"; Layout.topMargin: 8; Layout.bottomMargin: Theme.gap; route: "sp"; textKey: "titlebanner.dlc"; picture: "Emblems/event" }
    }
}
