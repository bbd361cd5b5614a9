import QtQuick
import Nimbra

MoodEffect {
    rise: 200
    sway: 30
}
