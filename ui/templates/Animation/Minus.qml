import QtQuick
import Nimbra

MoodEffect {
    source: "Chat/Effects/heart_broken"
    seconds: 1.5
    rise: -120
    sway: 3
    swings: 5
}
