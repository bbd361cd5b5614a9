import QtQuick

// A hidden panel whose behaviour fills it with rows.
Item {
    id: panel

    property real spacing: 10

    anchors.fill: parent
    visible: false

    ScrollView {
        objectName: "scrollRect"
        anchors.fill: parent

        Column { objectName: "scrollContent"; width: panel.width; spacing: panel.spacing; topPadding: 6; bottomPadding: Theme.margin }
    }
}
