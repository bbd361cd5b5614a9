import QtQuick
import Nimbra

TextBubble {
    objectName: "playerText"
    mine: true

    Behaviour { type: "Nimbra.Chat.Component.PlayerSpeech" }
}
