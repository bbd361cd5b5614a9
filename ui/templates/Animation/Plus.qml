import QtQuick
import Nimbra

MoodEffect {
    source: "Chat/Effects/heart"
    seconds: 1.5
    rise: 190
}
