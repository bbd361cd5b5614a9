import QtQuick
import Nimbra

ExtraRow {
    title: Tr.text("titlebanner.daltorvane_dlc")
    note: Tr.text("after_ending.daltorvane_note")
    icon: "moon"
    tint: "#B3A6FF"
    openIcon: "forward"

    Behaviour { type: "Nimbra.AfterEnding.Component.BadAfterItem" }
}
