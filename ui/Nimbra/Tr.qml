pragma Singleton
import QtQuick
import Nimbra.Native

// Translated texts for bindings; they follow a change of language.
QtObject {
    readonly property string locale: Host.locale

    function text(key: string): string {
        return Host.languageRevision >= 0 && key ? Host.translate(key) : ""
    }
}
