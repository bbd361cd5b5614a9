import QtQuick
import Nimbra

MoodEffect {
    rise: 90
    sway: 12
    swings: 8
}
