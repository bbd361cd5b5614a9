import QtQuick
import Nimbra

ExtraRow {
    property string npc

    title: npc ? Tr.text("after_ending.story." + npc) : ""
    note: npc ? Tr.text("after_ending.story_note." + npc) : ""
    source: npc ? "Portraits/" + (npc === "x" ? "sa" : npc) : ""
    tint: Theme.gold

    Behaviour { type: "Nimbra.AfterEnding.AfterEndingItem" }
}
