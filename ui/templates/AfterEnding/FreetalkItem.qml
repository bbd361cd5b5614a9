import QtQuick
import Nimbra

ExtraRow {
    property bool christmas: false

    icon: christmas ? "gift" : "mic"
    tint: christmas ? Theme.heart : Theme.accent

    Behaviour { type: "Nimbra.AfterEnding.Component.FreetalkItem" }
}
