import QtQuick
import Nimbra

Scene {
    id: scene

    Background {}
    NovelStage { popups: scene.popups }
    VideoScreen {}
}
