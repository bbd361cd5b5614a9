import QtQuick
import Nimbra.Native

RoundedRectangle {
    radius: Theme.radius
    color: Theme.surface
    border { width: 1; color: Theme.alpha(Theme.line, 0.6) }
}
