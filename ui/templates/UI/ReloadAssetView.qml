import QtQuick
import Nimbra

DownloadPanel {
    objectName: "reloadView"

    Behaviour { type: "Nimbra.Component.ReloadAssetView" }
}
