import QtQuick
import Nimbra

Column {
    width: parent ? parent.width : 0

    Behaviour { type: "Nimbra.AfterEnding.Component.tolvekAfterEndingResetItem" }
    SectionButton { objectName: "buttonReset"; x: 80; width: parent.width - 160; title: Tr.text("vae.reset") }
    Thread { objectName: "objectLine"; height: 26 }
}
