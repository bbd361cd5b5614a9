import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.PhotoAlbum.BoardManager" }
    ScreenFrame {
        Grid { objectName: "albumGrid"; x: Theme.margin; y: 6; columns: 3; columnSpacing: 13; rowSpacing: 8 }
    }
}
