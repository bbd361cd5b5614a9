import QtQuick
import Nimbra

Scene {
    Behaviour { type: "Nimbra.Profile.BoardManaager" }
    ScreenFrame {
        ScrollView {
            id: view

            anchors.fill: parent

            Column {
                x: Theme.margin
                width: view.width - 2 * Theme.margin
                topPadding: 4
                bottomPadding: Theme.margin
                spacing: 14

                Item {
                    width: parent.width
                    height: 124

                    Pressable {
                        objectName: "PlayerImage"
                        y: 4
                        width: 116
                        height: 116

                        Avatar { objectName: "playerPicture"; width: parent.width }
                        RoundedRectangle {
                            anchors { right: parent.right; bottom: parent.bottom }
                            width: 36
                            height: 36
                            radius: 18
                            color: Theme.accent

                            Icon { anchors.centerIn: parent; name: "camera"; size: 20; color: Theme.accentText }
                        }
                    }
                    Column {
                        anchors { left: parent.left; leftMargin: 136; right: edit.left; verticalCenter: parent.verticalCenter }

                        Label { objectName: "NameText"; width: parent.width; height: 44; size: 30; minSize: Theme.small; bold: true }
                        Label { textKey: "profile.account_create_date"; size: Theme.caption; color: Theme.muted }
                        Label { objectName: "AccessionData"; width: parent.width; size: Theme.small }
                    }
                    IconButton { id: edit; objectName: "EditNameButton"; anchors.right: parent.right; y: 16; icon: "edit"; filled: true }
                }
                Card {
                    objectName: "GuestWarningObject"
                    visible: false
                    width: parent.width
                    height: warning.height + 28
                    border.color: Theme.alpha(Theme.gold, 0.5)

                    Column {
                        id: warning

                        anchors { left: parent.left; leftMargin: 16; right: register.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        spacing: 2

                        Label { width: parent.width; textKey: "profile.account_unregistered"; size: Theme.small + 1; bold: true; color: Theme.gold }
                        Label { width: parent.width; textKey: "profile.account_complete_registration"; size: Theme.caption; color: Theme.muted }
                    }
                    Button {
                        id: register

                        objectName: "RegisterButton"
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                        width: 128
                        height: 44
                        size: Theme.small
                        textKey: "register.register"
                    }
                }
                SettingGroup {
                    textKey: "setting.ending_achievement"

                    Grid { objectName: "routeGrid"; width: parent.width; columns: 4 }
                }
                SettingGroup {
                    textKey: "setting.add_ons_list"

                    ContentIcons { width: parent.width }
                }
                SaveFileRows {}
            }
        }
    }
    RegisterForm { objectName: "RegisterPopup"; visible: false }
}
