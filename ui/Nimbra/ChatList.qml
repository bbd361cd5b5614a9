import QtQuick
import Nimbra

// The list of a chat or a thread, with the places where `Chat.Engine` keeps items that are out of sight.
Item {
    ScrollView {
        id: view

        // The player has not scrolled away from the newest line.
        property bool atNewestLine: true
        property bool adjusting: false
        property real lastY: 0

        // What is on screen stays put when `removed` units have gone from the top.
        function relayout(removed: real) {
            const wanted = contentY - removed
            adjusting = true
            glider.stop()
            lines.forceLayout()
            contentY = Math.max(0, Math.min(rangeY, wanted))
            adjusting = false
        }

        function glideToNewestLine(seconds: real) {
            // Lines can arrive faster than a glide, but the newest must not get away.
            if (rangeY - contentY > height / 2)
                contentY = rangeY - height / 2
            glide(1, seconds)
        }

        objectName: "chatScrollRect"
        anchors.fill: parent
        showsIndicator: false
        onContentYChanged: {
            if (!adjusting && contentY !== lastY)
                atNewestLine = rangeY - contentY <= Math.max(1, 0.01 * rangeY) || (atNewestLine && contentY > lastY)
            lastY = contentY
        }

        Column {
            id: lines

            readonly property real viewTop: view.contentY
            readonly property real viewBottom: view.contentY + view.height

            objectName: "scrollContent"
            width: view.width
            topPadding: 14
            bottomPadding: 6
        }
    }

    PseudoScrollbar {
        view: view
    }

    Item {
        objectName: "loadingSpace"
        opacity: 0
        enabled: false
    }
    Item {
        objectName: "stagingArea"
        visible: false
    }
}
