import QtQuick
import Nimbra

ExtraRow {
    // Of the first secret ending.
    property bool first: true

    icon: "key"
    tint: first ? Theme.gold : "#B3A6FF"

    Behaviour { type: "Nimbra.AfterEnding.Component.SecretEndingEpItem" }
}
