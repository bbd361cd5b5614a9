import QtQuick
import Nimbra

MoodEffect {
    source: "Chat/Effects/speechless"
    rise: 0
    sway: 2
    swings: 1
}
