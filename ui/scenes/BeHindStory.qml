import QtQuick
import Nimbra

Scene {
    id: scene

    Behaviour { type: "Nimbra.BeHindStory.BoardManager" }

    ScreenFrame {
        source: "AfterEnding/behind"
        dim: 0.5

        RowList {
            objectName: "episodePanel"
            Behaviour { type: "Nimbra.BeHindStory.BehindPanel"; property Item board: scene }
        }
        RowList {
            objectName: "freeTalkPanel"
            Behaviour { type: "Nimbra.BeHindStory.FreetalkPanel" }
        }
    }
    PanelFade {}
}
