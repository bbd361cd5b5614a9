import QtQuick
import Nimbra

// A character on the stage of a novel. content/pictures/standing.list makes the layers.
Item {
    id: figure

    property string code

    function layers(name: string, count: int): string {
        return Array.from({length: count}, (_, index) => `Standing/${code}/${name}_${index}`).join()
    }

    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    width: 280
    height: 560
    transformOrigin: Item.Bottom

    NumberAnimation on opacity { from: 0; to: 1; duration: 220 }

    Behaviour {
        type: "Nimbra.VisualNovel.Component.StandingImage"

        property string bodySprites: figure.layers("body", 2)
        property string faceSprites: figure.layers("face", 8)
        property string headSprites: "Standing/visitor"
        property string leftCoordinates: "124,0"
        property string middleCoordinates: "0,0"
        property string middle2Coordinates: "0,-240"
        property string rightCoordinates: "-136,0"
        property real middle2Scale: 1.6
    }

    // Drawn at the size at which it shows, so that a close-up stays sharp.
    Item {
        width: figure.width * figure.scale
        height: figure.height * figure.scale
        scale: 1 / figure.scale
        transformOrigin: Item.TopLeft

        Picture { objectName: "bodyImage"; anchors.fill: parent }
        Picture { objectName: "faceImage"; width: parent.width; height: width }
        Picture { objectName: "headImage"; visible: false; width: parent.width; height: width }
    }
}
