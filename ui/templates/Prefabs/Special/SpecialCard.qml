import QtQuick
import Nimbra

// The flip card of one special content. Its pictures are Specials/<name> and Specials/<name>_grey.
Item {
    id: card

    property string name
    property color tint: Theme.raised
    // Degrees about the upright axis.
    property real turn: 0

    width: 350
    height: 600
    transform: Scale { origin.x: card.width / 2; xScale: Math.max(0.01, Math.cos(card.turn * Math.PI / 180)) }

    Behaviour { type: "Nimbra.Special.Component.SpecialItem" }

    Picture { objectName: "contentsFront"; visible: false; source: "Specials/" + card.name }
    Picture { objectName: "contentsBack"; visible: false; source: "Specials/" + card.name }
    Picture { objectName: "contentLock"; visible: false; source: "Specials/" + card.name + "_grey" }

    RoundedRectangle { anchors.fill: parent; radius: 26; color: card.tint }
    Column {
        x: Theme.margin
        y: (face.y - height) / 2 + 2
        width: parent.width - 2 * x
        spacing: 4

        Label {
            objectName: "dlcNameText"
            width: parent.width
            height: 34
            size: Theme.title
            minSize: Theme.small
            bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Label { objectName: "titleText"; width: parent.width; size: Theme.small + 1; opacity: 0.85; horizontalAlignment: Text.AlignHCenter }
    }
    Picture {
        id: face
        objectName: "contentsImage"
        anchors { fill: parent; margins: 8; topMargin: 88 }
        fit: Picture.Cover
        radius: 20
    }
    RoundedRectangle { anchors.fill: face; visible: lock.visible; radius: 20; color: Theme.alpha(Theme.ground, 0.55) }

    component Action: Button {
        x: 36
        y: 520
        width: 278
    }
    Action { objectName: "detailButton"; textKey: "special.details"; icon: "swap" }
    Action { id: lock; objectName: "contentLockButton"; visible: false; textKey: "special.locked"; icon: "lock"; kind: "secondary" }
    SaleMark { objectName: "DiscountImageIconFront"; labelName: "ImagePercentageFront"; x: 22; y: 104; size: Theme.heading }

    Item {
        objectName: "element"
        anchors.fill: parent
        visible: false

        RoundedRectangle { x: face.x; y: face.y; width: face.width; height: face.height; radius: 20; color: Theme.alpha(Theme.ground, 0.86) }
        IconButton { objectName: "turnBackButton"; x: 284; y: 98; icon: "swap"; size: 20; filled: true }
        SaleMark { objectName: "DiscountImageIcon"; labelName: "ImagePercentage"; x: 24; y: 106 }
        Label {
            objectName: "substanceText"
            anchors { fill: parent; margins: 34; topMargin: 150; bottomMargin: 100 }
            minSize: Theme.caption
            lineSpacing: 14
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Action { objectName: "enterButton"; visible: false; textKey: "special.enter"; icon: "play" }
        Action {
            objectName: "buyButton"
            visible: false
            kind: "secondary"

            Row {
                anchors.centerIn: parent
                spacing: 8

                CurrencySign { width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
                Amount { objectName: "buyCost"; anchors.verticalCenter: parent.verticalCenter }
                Amount { objectName: "DiscountCostText"; visible: false; bold: false; anchors.verticalCenter: parent.verticalCenter }
            }
            SaleMark { objectName: "DiscountButtonIcon"; labelName: "ButtonPercentage"; x: parent.width - width; y: -12; size: Theme.caption }
        }
    }
}
