import QtQuick
import Nimbra

Bubble {
    objectName: "npcSpeech"

    Behaviour { type: "Nimbra.Chat.Component.SpeechBubble" }
}
