import QtQuick

// The content of a long list whose behaviour keeps only the rows in view: it places each where the list's row that it
// shows stands, and sets the height.
Item {
    property int rowCount: 0
    property real topPadding: 0
    property real bottomPadding: Theme.margin
    property real spacing: 10

    height: topPadding + bottomPadding
}
