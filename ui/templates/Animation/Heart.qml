import QtQuick
import Nimbra

MoodEffect {
    source: "Chat/Effects/love"
    rise: 70
}
