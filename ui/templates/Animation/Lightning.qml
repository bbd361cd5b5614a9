import QtQuick
import Nimbra

MoodEffect {
    source: "Chat/Effects/lightning"
    rise: -24
    swings: 7
}
