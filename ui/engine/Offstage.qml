import QtQuick

// Holds the objects that have no parent: they count as shown, and are neither drawn nor touched.
Group {
    x: -100000
    opacity: 0
}
