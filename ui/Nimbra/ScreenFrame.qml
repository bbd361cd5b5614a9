import QtQuick

// Background, top bar and title banner. Children fill the room below them.
Item {
    default property alias content: body.data
    readonly property alias body: body
    property alias titleKey: banner.titleKey
    property alias title: banner.title
    property alias actions: banner.actions
    property alias showsBack: banner.showsBack
    property alias showsSettings: topBar.showsSettings
    property alias source: background.source
    property alias dim: background.dim

    anchors.fill: parent

    Background { id: background }
    TopBar { id: topBar }
    TitleBanner { id: banner; y: topBar.height }
    Item {
        id: body
        // Above the version stamp, so that what scrolls never passes under it.
        anchors { fill: parent; topMargin: banner.y + banner.height; bottomMargin: Theme.stampBand }
    }
}
