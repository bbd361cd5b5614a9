import QtQuick
import Nimbra

MoodEffect {
    id: heart

    source: "Chat/Effects/heart_broken"
    seconds: 1.5
    rise: -120
    sway: 3
    swings: 5

    // Softens the character's colour.
    Picture { parent: heart.picture; source: heart.source; opacity: 0.4 }
}
