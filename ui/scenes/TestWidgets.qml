import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    Behaviour { type: "Nimbra.Drive.WidgetGallery" }
    ToggleGroup { id: tabs }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: 10

        RichLabel { objectName: "status"; value: "Widgets"; size: Theme.title }
        RichLabel {
            Layout.fillWidth: true
            value: "<b>Bold</b>, <i>slanted</i>, <u>ruled</u>, <s>struck</s>, <color=#FF7D9C>pink</color>, <size=130%>large</size> "
                   + "<sprite index=0> <img src=x> 안녕하세요 你好"
        }
        RowLayout {
            Button { objectName: "button"; Layout.fillWidth: true; text: "확인"; icon: "check" }
            Button { objectName: "lockedButton"; Layout.fillWidth: true; text: "鎖定"; kind: "danger"; interactable: false }
            Button { objectName: "popupButton"; Layout.fillWidth: true; text: "Popup"; kind: "secondary" }
            IconButton { icon: "settings"; filled: true }
        }
        RowLayout {
            Tab { objectName: "tab0"; Layout.fillWidth: true; group: tabs; text: "Latin"; checked: true }
            Tab { objectName: "tab1"; Layout.fillWidth: true; group: tabs; text: "한국어" }
            Tab { objectName: "tab2"; Layout.fillWidth: true; group: tabs; text: "中文" }
        }
        RowLayout {
            spacing: 40
            Toggle { objectName: "toggle"; Layout.fillWidth: true; text: "Unlock" }
            CheckBox { objectName: "checkBox"; Layout.fillWidth: true; text: "I agree" }
        }
        RowLayout {
            Slider { objectName: "slider"; Layout.fillWidth: true; to: 10; step: 1; value: 5 }
            Picture { objectName: "meter"; source: "Icons/heart"; color: Theme.heart; fillAmount: 0.5 }
        }
        InputField { objectName: "field0"; Layout.fillWidth: true; placeholder: "Name" }
        RowLayout {
            InputField { objectName: "field1"; Layout.fillWidth: true; placeholder: "Password"; masked: true }
            InputField { objectName: "field2"; Layout.fillWidth: true; placeholder: "Year"; digitsOnly: true; characterLimit: 4 }
        }
        Card {
            Layout.fillWidth: true
            implicitHeight: 72

            Animator {
                id: animator
                objectName: "animator"
                triggers: ({ "Go": "walking" })

                Avatar {
                    x: 8
                    y: 8
                    source: "Portraits/mizzle"

                    NumberAnimation on x {
                        running: animator.state === "walking"
                        to: 200
                        duration: 1000 / animator.speed
                        onFinished: animator.fired("arrived")
                    }
                }
            }
            Row {
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                spacing: Theme.gap

                Badge { value: "12"; y: 10 }
                Spinner { objectName: "spinner" }
            }
            Particles { objectName: "sparks"; anchors.fill: parent }
            TouchArea { objectName: "pad"; anchors.fill: parent }
        }
        ScrollView {
            objectName: "list"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column { width: parent.width - 10; spacing: 6 }
        }
    }
}
