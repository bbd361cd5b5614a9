import QtQuick
import Nimbra

DownloadPanel {
    objectName: "updateView"

    Behaviour { type: "Nimbra.Component.UpdateView" }
}
