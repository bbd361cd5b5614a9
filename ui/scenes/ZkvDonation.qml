import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    // Its name is what the server counts.
    component Cause: Checkable {
        id: cause

        property string portrait

        Layout.fillWidth: true
        implicitHeight: 62

        Card { anchors.fill: parent; color: cause.checked || cause.hovered ? Theme.raised : Theme.surface; border.color: cause.checked ? Theme.accent : Theme.line }
        Avatar { x: 10; anchors.verticalCenter: parent.verticalCenter; width: 44; source: "Portraits/" + cause.portrait }
        Label { anchors { fill: parent; leftMargin: 68; rightMargin: 46 } value: cause.text; size: 17; minSize: 12; verticalAlignment: Text.AlignVCenter }
        Icon { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } visible: cause.checked; name: "check"; color: Theme.accent }
    }
    component Centred: Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }

    Behaviour { type: "Nimbra.UIDonation" }
    Behaviour { type: "Nimbra.Donaition.ZkvDonationBoaradManager" }
    ToggleGroup { id: choice }
    Background {}
    ColumnLayout {
        objectName: "StandardPanel"
        anchors { fill: parent; margins: Theme.margin }
        spacing: 8

        PopupHeading { textKey: "donation.apply.year"; closeName: "closeButton" }
        Picture { Layout.fillWidth: true; Layout.fillHeight: true; source: "Donation/box"; fit: Picture.Contain }
        Centred { objectName: "DonationCount"; value: "0"; size: Theme.display; minSize: Theme.body; bold: true; color: Theme.gold; wrapMode: Text.NoWrap }
        Centred { Layout.topMargin: -10; textKey: "donation.count.label"; size: Theme.caption; color: Theme.muted }
        Centred { Layout.bottomMargin: 4; textKey: "donation.panel.info"; size: 17 }
        ColumnLayout {
            objectName: "causes"
            spacing: 8

            Cause { objectName: "greenhouse"; portrait: "y"; group: choice }
            Cause { objectName: "balloon"; portrait: "j"; group: choice }
            Cause { objectName: "cellar"; portrait: "g"; group: choice }
            Cause { objectName: "goose"; portrait: "d"; group: choice }
        }
        PopupButton { Layout.topMargin: 6; objectName: "historyButton"; kind: "secondary"; icon: "book"; textKey: "donation.history" }
        Centred { textKey: "donation.notice.small"; size: Theme.caption; color: Theme.muted }
    }
    Popup {
        objectName: "HistoryViewPop"
        visible: false

        PopupHeading { textKey: "donation.history"; closeName: "closeHistoryButton" }
        PopupText { textKey: "donation.list"; alignment: Text.AlignLeft }
    }
    Layer { objectName: "TopPanel"; order: 10 }
    Item {
        id: effector

        property real lineWidth: 0
        // The last places, newest first; y points up.
        property var trail: []

        function flyTo(x: real, y: real) {
            trail = [Qt.point(x, y)].concat(trail.slice(0, 15))
        }

        objectName: "Effector"
        anchors.centerIn: parent
        z: 20
        visible: false

        Behaviour { type: "Nimbra.Donaition.DonationLerpEffector" }
        Repeater {
            model: 16

            Picture {
                required property int index
                readonly property point place: effector.trail[index] || Qt.point(0, 0)

                visible: index < effector.trail.length
                x: place.x - width / 2
                y: -place.y - height / 2
                width: 80
                height: 80
                scale: effector.lineWidth / 400 * (1 - index / 18)
                source: "SpaceShip/glow"
            }
        }
    }
    Rectangle {
        objectName: "LocalCustomLoadingView"
        anchors.fill: parent
        z: 30
        color: Theme.scrim

        Blocker {}
        Spinner { anchors.centerIn: parent }
    }
}
