import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    component Caution: RowLayout {
        property alias icon: glyph.name
        property alias labelName: label.objectName

        spacing: Theme.gap

        Icon { id: glyph; size: 22; color: Theme.gold }
        RichLabel { id: label; Layout.fillWidth: true; size: Theme.small; color: Theme.muted }
    }

    Behaviour { type: "Nimbra.TimeZone.BoardManager" }

    Background {}

    ColumnLayout {
        objectName: "form"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        visible: false
        spacing: Theme.margin

        Label {
            Layout.fillWidth: true
            textKey: "timezone.title"
            horizontalAlignment: Text.AlignHCenter
            size: Theme.title
            bold: true
        }

        Label {
            objectName: "explanationText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: clock.height + 2 * Theme.margin

            Column {
                id: clock
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: 6

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 280; height: 120; source: "TimeZone/day_and_night" }

                Label {
                    objectName: "localTimeText"
                    width: parent.width
                    topPadding: 6
                    horizontalAlignment: Text.AlignHCenter
                    size: Theme.display
                    bold: true
                }

                Label {
                    objectName: "timeZoneText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.accent
                }
            }
        }

        ColumnLayout {
            spacing: Theme.gap

            Caution { icon: "chat"; labelName: "cautionText" }
            Caution { icon: "clock"; labelName: "cautionText1" }
            Caution { icon: "warning"; labelName: "caitionText2" }
        }

        Button { objectName: "saveButton"; Layout.fillWidth: true; Layout.topMargin: Theme.gap; textKey: "timezone.use" }
    }
}
