import QtQuick
import Nimbra.Native

// The game's local time, with a sun before noon and a moon after.
Row {
    objectName: "statusClock"
    height: 16

    Behaviour { type: "Nimbra.Layout.TimeContainer" }

    Picture { objectName: "MeridiemImage"; width: 24; height: 16 }
    Item { width: 6; height: 1 }
    Digit { objectName: "HourDigit2" }
    Digit { objectName: "HourDigit1" }
    Item {
        width: 7
        height: 16

        RoundedRectangle { x: 2; y: 4; width: 3; height: 3; radius: 1.5; color: Theme.muted }
        RoundedRectangle { x: 2; y: 10; width: 3; height: 3; radius: 1.5; color: Theme.muted }
    }
    Digit { objectName: "MinuteDigit2" }
    Digit { objectName: "MinuteDigit1" }
}
