import QtQuick
import Nimbra

ExtraRow {
    icon: "mic"

    Behaviour { type: "Nimbra.BeHindStory.Component.FreetalkItem" }
}
