import QtQuick
import Nimbra

// The list of a chat or a thread, with the places where `Chat.Engine` keeps items that are out of sight.
Item {
    id: list

    // The scene's `popups`: while they hold a choice, the list makes room for it.
    property Item popups
    readonly property real covered: {
        const sheet = popups ? Array.from(popups.children).find(child => child.sheetTop !== undefined) : undefined
        return sheet ? Math.max(0, y + height - sheet.sheetTop + 28) : 0
    }

    onCoveredChanged: Qt.callLater(view.follow)

    ScrollView {
        id: view

        // The player has not scrolled away from the newest line.
        property bool atNewestLine: true

        function notePlace() {
            atNewestLine = rangeY - contentY <= Math.max(1, 0.01 * rangeY)
        }

        // What is on screen stays put when `removed` units have gone from the top.
        function relayout(removed: real) {
            const wanted = contentY - removed
            glider.stop()
            lines.forceLayout()
            contentY = Math.max(0, Math.min(rangeY, wanted))
        }

        function follow() {
            relayout(0)
            if (!atNewestLine)
                return
            // Lines can arrive faster than a glide, but the newest must not get away.
            if (rangeY - contentY > height / 2)
                contentY = rangeY - height / 2
            glide(1, 0.25)
        }

        objectName: "chatScrollRect"
        anchors.fill: parent
        showsIndicator: false
        onDragged: notePlace()

        Column {
            id: lines

            readonly property real viewTop: view.contentY
            readonly property real viewBottom: view.contentY + view.height

            objectName: "scrollContent"
            width: view.width
            topPadding: 14
            bottomPadding: 6 + list.covered
        }
    }

    PseudoScrollbar {
        visible: view.visible
        view: view
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 56; bottomMargin: 8 }
        width: 16
        inset: 4
        onReleased: view.notePlace()
        trackColor: Theme.alpha(Theme.text, 0.2)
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
