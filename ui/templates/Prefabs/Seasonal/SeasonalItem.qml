import QtQuick
import Nimbra

Item {
    width: 440
    height: 296

    Behaviour { type: "Nimbra.Seasonal.Component.SeasonalItem" }

    Pressable {
        objectName: "seasonalButton"
        anchors.fill: parent

        Card { anchors.fill: parent; radius: Theme.radius + 6 }
        Picture { objectName: "profileImage"; x: 8; y: 8; width: 424; height: 180; fit: Picture.Cover; radius: Theme.radius }
        Label { objectName: "titleText"; x: 20; y: 198; width: 400; height: 32; size: Theme.heading; minSize: Theme.small; bold: true }
        Label { objectName: "descText"; x: 20; y: 234; width: 400; height: 52; size: Theme.small; minSize: 12; color: Theme.muted }
        PriceTag {
            objectName: "hourglassObj"
            x: 422 - width
            y: 126

            CurrencySign {}
            Amount { objectName: "hourglassText"; color: Theme.text }
        }
        SaleMark { objectName: "saleImage"; x: 20; y: 22 }
    }
}
