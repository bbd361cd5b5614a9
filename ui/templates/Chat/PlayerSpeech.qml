import QtQuick
import Nimbra

Bubble {
    objectName: "playerSpeech"
    mine: true

    Behaviour { type: "Nimbra.Chat.Component.SpeechBubble" }
    Behaviour { type: "Nimbra.Chat.Component.PlayerSpeech" }
}
