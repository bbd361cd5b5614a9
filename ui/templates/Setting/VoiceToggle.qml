import QtQuick
import Nimbra

Checkable {
    id: voice

    property string portrait: "mizzle"

    width: parent ? Math.floor(parent.width / 3) : 0
    height: 92

    Behaviour { type: "Nimbra.Setting.Tabular.VoiceToggleModel" }
    Avatar { id: face; x: 16; y: 8; width: 52; source: "Portraits/" + voice.portrait; opacity: voice.checked ? 1 : Theme.dimmed }
    Column {
        anchors { left: face.right; leftMargin: 8; verticalCenter: face.verticalCenter }

        Icon { name: voice.checked ? "sound" : "mute"; size: 20; color: status.color }
        Label {
            id: status

            textKey: voice.checked ? "setting.voice_on" : "setting.voice_off"
            size: Theme.caption
            bold: true
            color: voice.checked ? Qt.rgba(0.588, 0.996, 0.894, 1) : Qt.rgba(0.627, 0.627, 0.627, 1)
        }
    }
    Label { x: 16; y: 64; value: voice.text; size: Theme.small }
}
