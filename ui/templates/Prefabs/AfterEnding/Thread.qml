import QtQuick
import Nimbra

// The line that leads from one item of the list to the next.
Rectangle {
    x: parent.width / 2 - 1
    width: 2
    height: 14
    color: Theme.alpha(Theme.accent, 0.5)
}
