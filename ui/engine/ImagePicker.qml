import QtQuick
import QtQuick.Dialogs

Item {
    id: picker

    signal answered(string file)

    function ask(title: string) {
        dialog.title = title
        dialog.open()
    }

    FileDialog {
        id: dialog
        nameFilters: ["(*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"]
        onAccepted: picker.answered(selectedFile.toString())
        onRejected: picker.answered("")
    }
}
