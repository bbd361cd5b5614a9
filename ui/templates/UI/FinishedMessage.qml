import QtQuick
import QtQuick.Layouts
import Nimbra

ClosingPopup {
    objectName: "finishedMessage"
    titleKey: "chat.finished.title"
    farewellKey: "chat.finished.farewell"

    Behaviour { type: "Nimbra.Chat.Component.FinishedMessage" }
}
