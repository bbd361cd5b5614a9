import QtQuick
import Nimbra

MoodEffect {
    source: "Chat/Effects/annoyed"
    rise: 0
    sway: 4
    swings: 9
}
