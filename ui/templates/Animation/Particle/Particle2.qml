import QtQuick
import Nimbra

MoodEffect {
    rise: -260
}
