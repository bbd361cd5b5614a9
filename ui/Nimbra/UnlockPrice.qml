import QtQuick
import Nimbra.Native

// What it costs to unlock the item that carries it.
RoundedRectangle {
    property int price

    width: row.width + 24
    height: 36
    radius: height / 2
    color: Theme.ground
    border { width: 1; color: Theme.alpha(Theme.gold, 0.5) }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; source: "Currency/hourglass" }
        Amount { objectName: "priceText"; anchors.verticalCenter: parent.verticalCenter; size: Theme.body; value: price }
    }
}
