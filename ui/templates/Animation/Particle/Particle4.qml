import QtQuick
import Nimbra

MoodEffect {
    rise: -160
    sway: 45
    swings: 3
}
