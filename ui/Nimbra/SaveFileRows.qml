import QtQuick
import Nimbra

// Saving, loading, and where the save files are kept.
SettingGroup {
    SettingRow { objectName: "saveButton"; icon: "save"; tint: Theme.gold; textKey: "titlebanner.save"; Behaviour { type: "Nimbra.Setting.Component.SaveButton" } }
    SettingRow { objectName: "loadButton"; icon: "replay"; tint: Theme.gold; textKey: "titlebanner.load"; Behaviour { type: "Nimbra.Setting.Component.LoadButton" } }
    SettingRow {
        property string locationKey

        objectName: "storageChangePanel"
        icon: "download"
        tint: Theme.gold
        text: Tr.text("setting.storage") + Tr.text(locationKey)

        Behaviour { type: "Nimbra.UI.StorageChangePopup" }
    }
}
