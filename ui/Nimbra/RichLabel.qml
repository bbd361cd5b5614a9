import QtQuick

Label {
    rich: true
}
