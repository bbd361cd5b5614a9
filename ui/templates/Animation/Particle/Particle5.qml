import QtQuick
import Nimbra

MoodEffect {
    rise: 0
    sway: 180
    swings: 1
}
