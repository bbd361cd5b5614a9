import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.ChatHistory.BoardManager" }

    ScreenFrame {
        ReplayPicker { offersPrologues: true }
    }
}
