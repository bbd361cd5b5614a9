import QtQuick
import Nimbra

ExtraRow {
    icon: "tool"
    tint: "#FFEE65"

    Behaviour { type: "Nimbra.BeHindStory.Component.BehindEpItem" }
}
