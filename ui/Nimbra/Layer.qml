import QtQuick

Item {
    property int order: 0
    property string tag
    property string sortingLayer: "Default"
    property bool screenSpace: true

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: order
}
