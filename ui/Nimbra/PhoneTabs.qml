import QtQuick
import Nimbra

// Switches between the phone's two scenes.
RoundedRectangle {
    id: tabs

    property bool showsContacts: false

    component Side: Button {
        property bool current

        y: 4
        width: tabs.width / 2 - 4
        height: tabs.height - 8
        enabled: !current
        size: Theme.small + 1
        color: current ? Theme.accent : "transparent"
        textColor: current ? Theme.accentText : Theme.muted
    }

    x: Theme.margin
    y: 4
    width: parent.width - 2 * x
    height: 54
    radius: height / 2
    color: Theme.surface

    Side { objectName: "historyButton"; x: 4; current: !tabs.showsContacts; icon: "clock"; textKey: "phone.recent" }
    Side { objectName: "contactsButton"; x: tabs.width / 2; current: tabs.showsContacts; icon: "people"; textKey: "phone.contacts" }
}
