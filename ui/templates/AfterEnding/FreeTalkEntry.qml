import QtQuick
import Nimbra

ExtraRow {
    title: Tr.text("titlebanner.free_talk")
    note: Tr.text("after_ending.freetalk_note")
    icon: "mic"
    openIcon: "forward"
}
