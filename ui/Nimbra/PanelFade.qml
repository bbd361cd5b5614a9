import QtQuick

// The black sheet behind which a scene changes its panel.
Rectangle {
    objectName: "fadeImage"
    anchors.fill: parent
    visible: false
    opacity: 0
    color: "black"

    // Once it can no longer be seen, it takes no taps.
    Blocker { visible: parent.opacity > 0.02 }
}
