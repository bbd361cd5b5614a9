import QtQuick
import Nimbra

RoundedRectangle {
    property bool isMajor: false

    x: -width / 2
    y: -height / 2
    width: isMajor ? 7 : 2.5
    height: width
    radius: width / 2
    antialiasing: true
    color: isMajor ? Theme.gold : Theme.alpha(Theme.text, 0.55)
}
