import QtQuick
import QtQuick.Layouts
import Nimbra

// The good and bad hearts of each character, with an input for either.
ColumnLayout {
    component HeartRow: RowLayout {
        property alias name: caption.value

        objectName: "heartRow"
        spacing: 8

        Label { id: caption; Layout.fillWidth: true; bold: true }
        RoundedRectangle {
            implicitWidth: 96
            implicitHeight: 30
            radius: 15
            color: "#F2F0EA"

            RichLabel { objectName: "current"; anchors.fill: parent; wrapMode: Text.NoWrap; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; size: Theme.small; color: "#777777"; bold: true }
        }
        InputField { objectName: "input_h"; implicitWidth: 84; implicitHeight: Theme.target; placeholder: "good" }
        InputField { objectName: "input_b"; implicitWidth: 84; implicitHeight: Theme.target; placeholder: "bad" }
    }

    spacing: 4

    HeartRow { name: "Torvane" }
    HeartRow { name: "Drav" }
    HeartRow { name: "Corvin" }
    HeartRow { name: "Pellaro" }
    HeartRow { name: "Mirelka" }
    HeartRow { name: "Tolvek" }
    HeartRow { name: "Unknown" }
    HeartRow { name: "Ivrel" }
}
