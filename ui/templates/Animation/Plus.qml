import QtQuick
import Nimbra

MoodEffect {
    id: heart

    source: "Chat/Effects/heart"
    seconds: 1.5
    rise: 190

    // Softens the character's colour.
    Picture { parent: heart.picture; source: heart.source; opacity: 0.4 }
}
