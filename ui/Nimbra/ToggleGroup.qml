import QtQuick

QtObject {
    // The member that is on, if any.
    property Item current
    property bool allowSwitchOff: false
}
