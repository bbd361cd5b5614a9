import QtQuick
import Nimbra.Native

Flickable {
    id: view

    property bool horizontal: false
    property bool showsIndicator: true
    // Above 0, a drag or a flick comes to rest on a multiple of this many units, such as a card's width.
    property real snapStep: 0
    readonly property Item content: contentItem.children.length > 0 ? contentItem.children[0] : null
    readonly property real rangeX: Math.max(0, contentWidth - width)
    readonly property real rangeY: Math.max(0, contentHeight - height)
    // From 0 at the left or top to 1.
    readonly property real shareX: rangeX > 0 ? Math.max(0, Math.min(1, contentX / rangeX)) : 0
    readonly property real shareY: rangeY > 0 ? Math.max(0, Math.min(1, contentY / rangeY)) : 0

    signal scrolled()
    signal dragged()

    function placeOf(share: real, range: real): real {
        return Math.round(Math.max(0, Math.min(1, share || 0)) * range)
    }

    function jumpX(share: real) {
        glider.stop()
        if (placeOf(share, rangeX) !== Math.round(contentX))
            contentX = placeOf(share, rangeX)
    }

    function jumpY(share: real) {
        glider.stop()
        if (placeOf(share, rangeY) !== Math.round(contentY))
            contentY = placeOf(share, rangeY)
    }

    function glide(share: real, seconds: real) {
        glider.stop()
        glider.to = placeOf(share, horizontal ? rangeX : rangeY)
        glider.duration = seconds * 1000
        glider.start()
    }

    function stopMovement() {
        glider.stop()
        cancelFlick()
    }

    function report() {
        if (moving)
            dragged()
        scrolled()
    }

    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: horizontal && content ? content.x + content.width : width
    contentHeight: !horizontal && content ? content.y + content.height : height

    onContentXChanged: report()
    onContentYChanged: report()
    onMovementStarted: glider.stop()
    onMovementEnded: {
        const range = horizontal ? rangeX : rangeY
        if (snapStep > 0 && range > 0)
            glide(Math.round((horizontal ? contentX : contentY) / snapStep) * snapStep / range, 0.25)
    }

    readonly property NumberAnimation glider: NumberAnimation {
        target: view
        property: view.horizontal ? "contentX" : "contentY"
        easing.type: Easing.OutCubic
    }

    // The wheel moves by a fixed step, along the view's own direction.
    readonly property MouseArea wheelArea: MouseArea {
        parent: view
        width: view.width
        height: view.height
        acceptedButtons: Qt.NoButton
        enabled: view.interactive
        onWheel: wheel => {
            const range = view.horizontal ? view.rangeX : view.rangeY
            const by = wheel.pixelDelta.y || wheel.pixelDelta.x || (wheel.angleDelta.y || wheel.angleDelta.x) * 0.75
            wheel.accepted = range > 0
            if (range <= 0)
                return
            view.horizontal ? view.jumpX((view.contentX - by) / range) : view.jumpY((view.contentY - by) / range)
            view.dragged()
        }
    }

    readonly property Rectangle indicator: RoundedRectangle {
        readonly property real track: (view.horizontal ? view.width : view.height) - 8
        readonly property real length: Math.max(28, track * (view.horizontal ? view.visibleArea.widthRatio
                                                                             : view.visibleArea.heightRatio))

        parent: view
        visible: view.showsIndicator && (view.horizontal ? view.rangeX : view.rangeY) > 1
        x: view.horizontal ? 4 + view.shareX * (track - length) : view.width - 6
        y: view.horizontal ? view.height - 6 : 4 + view.shareY * (track - length)
        width: view.horizontal ? length : 3
        height: view.horizontal ? 3 : length
        radius: 1.5
        color: Theme.alpha(Theme.muted, view.moving ? 0.8 : 0.35)
    }
}
