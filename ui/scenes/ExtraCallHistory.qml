import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.ExtraCallHistory.BoardManager" }

    ScreenFrame {
        ReplayPicker {}
    }
}
