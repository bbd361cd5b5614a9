import QtQuick
import Nimbra

Picture {
    objectName: "gameOver"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    source: "Banners/game_over"
    fit: Picture.Cover

    Blocker {}
    NumberAnimation on opacity { from: 0.1; to: 1; duration: 500 }
}
