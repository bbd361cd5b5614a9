import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    id: scene

    // Turns once in `seconds`, counter-clockwise unless `clockwise`. Where the window draws in software, each step shows
    // the ring as it was drawn turned on that step's first showing, so that a step copies the square and does not turn
    // its pixels; a graphics card turns it as it draws. Its children, such as moons, turn with it.
    component Orbit: Item {
        id: frame

        property alias name: orbit.objectName
        property alias source: orbit.source
        property alias shown: orbit.visible
        // The times that the ring repeats itself in a turn; turns a repeat apart share their drawing.
        property alias symmetry: orbit.symmetry
        default property alias moons: orbit.data
        property real seconds
        property bool clockwise: false

        anchors.centerIn: parent
        height: width

        Picture {
            id: orbit

            readonly property bool copies: GraphicsInfo.api === GraphicsInfo.Software
            readonly property real angle: (frame.clockwise ? 360 : -360) * turn.phase

            anchors.fill: parent
            smooth: true
            rotation: copies ? 0 : angle
            turn: copies ? angle : 0
            turnSteps: copies ? Math.round(frame.seconds * turn.rate) : 0

            // The rims move a few units a step, which the eye takes for a steady turn.
            Cycle { id: turn; seconds: frame.seconds; rate: 15; running: orbit.visible }
        }
    }
    // A moon on an orbit's ring: `degrees` round from the top, clockwise, and `distance` from the middle as a share of
    // the orbit's half width. Its size is a share of the orbit's width. A ring of a route's own has moons of its own.
    component Moon: Rectangle {
        property real degrees
        property real distance
        property real share
        readonly property real angle: (degrees + parent.angle - parent.rotation - 90) * Math.PI / 180

        x: parent.width / 2 * (1 + distance * Math.cos(angle)) - width / 2
        y: parent.height / 2 * (1 + distance * Math.sin(angle)) - height / 2
        width: parent.width * share
        height: width
        radius: width / 2
        antialiasing: true
        visible: parent.showsSource
    }
    // A round entry around the point (`cx`, `cy`). Its parts are named after `stem`.
    component Entry: Pressable {
        id: entry

        property string stem
        property string icon
        property alias tint: glyph.color
        property alias textKey: caption.textKey
        property bool isMain: true
        property real cx
        property real cy

        objectName: stem + "Button"
        x: cx - width / 2
        y: cy - height / 2
        width: isMain ? 96 : 80
        height: width
        dims: interactable
        scale: hovered ? 1.04 : 1

        Picture { objectName: entry.stem + "Circle"; visible: entry.isMain; anchors.fill: parent; source: "Menu/ring" }
        Picture {
            objectName: entry.stem + "ButtonSprite"
            anchors { fill: parent; margins: 10 }
            source: entry.isMain ? "Menu/main" : "Menu/sub"
        }
        Picture {
            id: glyph

            objectName: entry.stem + "Icon"
            anchors.centerIn: parent
            width: entry.isMain ? 36 : 28
            height: width
            source: "Icons/" + entry.icon
            color: Theme.text
        }
        Label {
            id: caption

            objectName: entry.stem + "TextImage"
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
            size: entry.isMain ? Theme.small + 1 : Theme.small
            bold: entry.isMain
        }
    }
    component Count: Item {
        x: parent.width - 18
        y: 18

        Behaviour { type: "Nimbra.MainMenu.Component.DisplayNotice" }
        RoundedRectangle {
            // The number that the digit pictures show.
            property string text

            objectName: "badge"
            visible: false
            anchors.centerIn: parent
            width: Math.max(height, digits.width + 14)
            height: 28
            radius: 14
            color: Theme.heart

            Row {
                id: digits

                readonly property string text: parent.text

                anchors.centerIn: parent

                Digit { objectName: "digit1"; color: Theme.accentText }
                Digit { objectName: "digit2"; color: Theme.accentText }
            }
        }
    }
    component Mark: Badge {
        visible: false
        x: parent.width - 30
        y: 4
        value: "!"
    }
    component Shortcut: Pressable {
        id: shortcut

        property alias icon: glyph.name
        property alias textKey: label.textKey

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 56

        Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 6; size: 22; color: label.color }
        Label {
            id: label

            y: 31
            width: parent.width
            size: Theme.caption
            color: shortcut.hovered ? Theme.text : Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Behaviour { type: "Nimbra.MainMenu.BoardManager" }
    Background { source: "Menu/sky" }
    TopBar {}
    TitleBanner {
        y: 46
        titleKey: "title.subtitle"

        IconButton { objectName: "Tellwick_SyncButton"; icon: "refresh"; filled: true }
    }
    Item {
        y: 100
        width: parent.width
        height: 104

        Behaviour { type: "Nimbra.MainMenu.ProfileManager" }
        Grid {
            readonly property bool showsCaptions: children.length <= 7
            property real cellSize: showsCaptions ? 70 : 52

            objectName: "profileGrid"
            anchors.centerIn: parent
            columns: showsCaptions ? 6 : 5
            columnSpacing: showsCaptions ? 5 : 22
        }
    }
    Item {
        id: hub

        // A taller window adds its room above and below.
        y: 204 + (scene.height - 800) / 2
        width: parent.width
        height: 420

        Pressable {
            objectName: "chatroomButton"
            x: 150
            y: 42
            width: 180
            height: 180

            Picture { anchors.centerIn: parent; width: 260; height: width; source: "Menu/lamp" }
            Orbit { name: "buttonInnerCircle3"; width: 156; source: "Menu/orbit_inner"; symmetry: 40; seconds: 6 }
            Orbit { name: "buttonBigCircle1"; width: 196; source: "Menu/orbit_arcs"; symmetry: 3; seconds: 10 }
            Orbit {
                name: "buttonBigCircle2"
                width: 224
                source: "Menu/orbit_dots_ring"
                symmetry: 60
                seconds: 10
                clockwise: true

                Moon { degrees: 0; distance: 110 / 115; share: 9 / 230; color: "#FFD27A" }
                Moon { degrees: 239.93; distance: 109.77 / 115; share: 7 / 230; color: "#FF7D9C" }
            }
            Orbit { name: "buttonBigCircle3"; shown: false; width: 242; seconds: 20; clockwise: true }
            Picture { objectName: "chatroomIcon"; x: 60; y: 42; width: 60; height: 60; source: "Icons/chat"; color: Theme.accentText }
            Label {
                x: 32
                y: 102
                width: 116
                height: 32
                textKey: "main_menu.chat"
                size: Theme.heading
                minSize: Theme.caption
                bold: true
                color: Theme.accentText
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Pressable {
            objectName: "tipButton"
            x: 290
            y: 2
            width: 84
            height: 72
            dims: false
            onClicked: wobble.restart()

            FloatingMizzle { id: mizzle; y: -6; width: 84; rate: 15 }
            NumberAnimation { id: wobble; target: mizzle; property: "rotation"; from: 18; to: 0; duration: 900; easing.type: Easing.OutElastic }
        }
        Entry {
            stem: "album"; icon: "photo"; tint: Theme.gold; textKey: "main_menu.album"; isMain: false; cx: 62; cy: 150

            Orbit { name: "buttonInnerCircle2"; width: 82; source: "Menu/orbit_small"; symmetry: 30; seconds: 5; clockwise: true }
            Mark { objectName: "albumMark"; color: Theme.gold }
        }
        Entry {
            stem: "guest"; icon: "party"; tint: Theme.good; textKey: "main_menu.guests"; isMain: false; cx: 418; cy: 150

            Orbit { name: "buttonInnerCircle1"; width: 82; source: "Menu/orbit_small"; symmetry: 30; seconds: 8 }
        }
        Entry {
            stem: "message"; icon: "message"; textKey: "main_menu.messages"; cx: 108; cy: 290

            Count { objectName: "textMessageDisplayNotice" }
        }
        Entry {
            stem: "call"; icon: "phone-outline"; textKey: "main_menu.calls"; cx: 240; cy: 326

            Mark { objectName: "missedCallMark" }
        }
        Entry {
            stem: "email"; icon: "mail"; textKey: "main_menu.email"; cx: 372; cy: 290

            Count { objectName: "emailDisplayNotice" }
        }
        IconButton {
            objectName: "eventLinkButton"
            visible: false
            x: 14
            y: 4
            icon: "gift"
            color: Theme.heart
            filled: true

            Badge {
                objectName: "eventLinkBallun"
                anchors { left: parent.right; top: parent.top }
                value: Tr.text("main_menu.event")
            }
        }
    }
    SpaceShip {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 0.1 * scene.height }
    }
    RowLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 8 }
        spacing: 0

        Shortcut { objectName: "extraButton"; icon: "replay"; textKey: "titlebanner.history" }
        Shortcut { objectName: "noticeButton"; icon: "bell"; textKey: "main_menu.news" }
        Shortcut { objectName: "linksButton"; icon: "link"; textKey: "titlebanner.links" }
        Shortcut { objectName: "helpButton"; icon: "help"; textKey: "main_menu.help" }
    }
    Row {
        y: 200

        InputField { objectName: "PushTimeInput"; width: 100; digitsOnly: true }
        IconButton { objectName: "CheatButton"; icon: "skip" }
        IconButton { objectName: "SpaceShipCheetButton"; icon: "fast" }
        IconButton { objectName: "PushButton"; icon: "bell" }
    }
}
