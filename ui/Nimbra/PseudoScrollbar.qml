import QtQuick
import Nimbra.Native

// A handle that shows and sets the position of a ScrollView.
Slider {
    id: bar

    property ScrollView view
    // Shown also while there is nothing to scroll.
    property bool shown: false
    readonly property bool scrolls: view && (view.horizontal ? view.rangeX : view.rangeY) > 1

    objectName: "pseudoScrollbar"
    vertical: !view || !view.horizontal
    implicitWidth: vertical ? 28 : 200
    implicitHeight: vertical ? 200 : 28
    value: vertical ? 1 : 0
    thickness: 2
    inset: 7
    color: trackColor
    opacity: shown || scrolls ? 1 : 0
    enabled: scrolls

    Behaviour {
        type: "Nimbra.Component.PseudoScrollbar"
        property Item scrollRect: bar.view
    }
}
