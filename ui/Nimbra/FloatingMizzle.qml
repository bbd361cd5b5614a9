import QtQuick
import Nimbra
import Nimbra.Native

// The stray cloud, bobbing in place.
Item {
    id: cloud

    // A screen whose other loops step 15 times a second moves the cloud with them.
    property alias rate: bob.rate

    width: 150
    height: width

    // Down and up again by ten units: at its fastest, a step of the ten in a second moves it less than a unit.
    Cycle { id: bob; seconds: 3.8; rate: 10; running: cloud.visible }

    Picture {
        width: cloud.width
        height: cloud.height
        // On whole pixels of the window: a step that would move it by less than one leaves it, and nothing is drawn.
        y: Math.round(5 * Host.density * Math.cos(2 * Math.PI * bob.phase)) / Host.density
        source: "Title/mizzle"
    }
}
