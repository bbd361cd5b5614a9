import QtQuick
import QtQuick.Layouts
import Nimbra

Scene {
    id: setting

    component StripTab: Tab {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }
    // One tab's groups, which scroll together.
    component Panel: Item {
        default property alias groups: list.data

        // The bottom margin keeps the last row clear of the version stamp.
        anchors { fill: parent; topMargin: 58; bottomMargin: Theme.stampBand }
        visible: false
        data: ScrollView {
            id: view

            anchors.fill: parent

            Column { id: list; x: Theme.margin; width: view.width - 2 * Theme.margin; bottomPadding: Theme.margin; spacing: 14 }
        }
    }
    component Volume: Item {
        property alias textKey: label.textKey
        property alias sliderName: slider.objectName
        property alias value: slider.value

        width: parent.width
        height: 50

        Label {
            id: label

            x: 16
            width: 130
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.small - 1
            font.capitalization: Font.AllUppercase
        }
        Slider { id: slider; anchors { fill: parent; leftMargin: 146; rightMargin: 50 } step: 0.05 }
        Label {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            value: Math.round(slider.value * 100)
            size: Theme.small
            color: Theme.muted
        }
    }
    component SwitchRow: Item {
        property alias textKey: label.textKey
        property alias switchName: slide.objectName
        property alias type: slide.type

        width: parent.width
        height: 48

        Label { id: label; anchors { left: parent.left; leftMargin: 16; right: slide.left; verticalCenter: parent.verticalCenter } size: 17 }
        SlideSwitch { id: slide; anchors { right: parent.right; rightMargin: 12 } type: "SlideToggleExtend" }
    }
    // The edition hides the rows of the languages that it does not offer.
    component Language: Item {
        property string code

        Layout.fillWidth: true
        implicitHeight: Theme.target

        CheckBox { objectName: parent.code; anchors.fill: parent; textKey: parent.code; size: Theme.body; group: languages }
    }

    Behaviour { type: "Nimbra.Setting.BoardManager" }
    ToggleGroup { id: strip }
    ToggleGroup { id: bubbleLimits }
    ToggleGroup { id: languages }
    Background {}
    TitleBanner {
        y: 8

        IconButton { objectName: "aprilFoolsThemeButton"; visible: false; icon: "party"; filled: true }
    }
    Item {
        anchors { fill: parent; topMargin: 66 }

        Behaviour { type: "Nimbra.Setting.TabControlModule" }
        RowLayout {
            x: Theme.margin - 2
            width: parent.width - 2 * x
            spacing: 4

            StripTab { objectName: "accountButton"; textKey: "setting.account"; group: strip }
            StripTab { objectName: "soundButton"; textKey: "setting.sound"; group: strip }
            StripTab { objectName: "pushButton"; textKey: "setting.others"; group: strip }
        }
        Panel {
            objectName: "accountTab"
            data: Behaviour { type: "Nimbra.Setting.Tabular.AccountTab" }

            SettingGroup {
                SettingRow { objectName: "manageAccountButton"; icon: "person"; textKey: "setting.manage_account" }
                SettingRow { objectName: "changeLanguageButton"; icon: "globe"; textKey: "setting.language" }
                SettingRow { objectName: "helpButton"; icon: "help"; text: "Help" }
            }
            SaveFileRows {}
            SettingGroup {
                SettingRow { objectName: "goModeseleButton"; icon: "home"; tint: Theme.good; textKey: "setting.go_mode_select" }
                SettingRow { objectName: "resetProgressButton"; icon: "refresh"; tint: Theme.danger; textKey: "setting.reset_progress" }
            }
        }
        Panel {
            objectName: "soundTab"
            data: Behaviour { type: "Nimbra.Setting.Tabular.SoundTab" }

            SettingGroup {
                textKey: "setting.sound"

                Volume { textKey: "setting.sound_bgm"; sliderName: "bgmSlider"; value: 0.7 }
                Volume { textKey: "setting.sound_sfx"; sliderName: "sfxSlider"; value: 0.7 }
                Volume { textKey: "setting.sound_voice"; sliderName: "voiceSlider"; value: 1 }
                Volume { textKey: "setting.sound_voice_sfx"; sliderName: "voiceSfxSlider"; value: 1 }
            }
            SettingGroup {
                textKey: "setting.voice"

                Grid { objectName: "voiceGrid"; width: parent.width; columns: 3 }
            }
            Button { objectName: "defaultButton"; width: parent.width; kind: "secondary"; icon: "refresh"; size: Theme.small; text: Tr.text("setting.sound_default").toUpperCase() }
        }
        Panel {
            objectName: "pushTab"
            data: Behaviour { type: "Nimbra.Setting.Tabular.PushTab" }

            SettingGroup {
                textKey: "setting.push_setting"

                SwitchRow { textKey: "setting.message_alarm"; switchName: "messageSlideToggle" }
                SwitchRow { textKey: "setting.chatroom_alarm"; switchName: "chatroomSlideToggle" }
                SwitchRow { textKey: "setting.email_alarm"; switchName: "emailSlideToggle"; opacity: Theme.dimmed }
                SwitchRow { textKey: "setting.advertisement_alarm"; switchName: "advertisementSlideToggle"; opacity: Theme.dimmed }
            }
            SettingGroup {
                textKey: "setting.ringtone_select"

                SettingRow { objectName: "textMessageSelectButton"; icon: "message" }
                SettingRow { objectName: "mailSelectButton"; icon: "mail" }
                SettingRow { objectName: "callingSelectButton"; icon: "phone-outline" }
            }
            SettingGroup {
                textKey: "general.bubble_info_title"

                Label { width: parent.width; padding: 16; topPadding: 8; bottomPadding: 6; textKey: "general.bubble_info_comment"; size: Theme.small; color: Theme.muted }
                RowLayout {
                    x: 12
                    width: parent.width - 24
                    height: 56

                    StripTab { objectName: "lowBubbleCountButton"; group: bubbleLimits }
                    StripTab { objectName: "mediumBubbleCountButton"; group: bubbleLimits }
                    StripTab { objectName: "highBubbleCountButton"; group: bubbleLimits }
                }
            }
            SettingGroup {
                textKey: "setting.fxTitle"

                SwitchRow { textKey: "setting.touchfx"; switchName: "touchFXToggle"; type: "SlideToggle" }
            }
        }
    }
    // The screen's own popups lie on its popup layer, where a text's banner stays beneath them.
    Item {
        parent: setting.popups
        anchors.fill: parent

        // The account popups are made when they are first asked for.
        Item { objectName: "accountPopups"; anchors.fill: parent }
        Popup {
            objectName: "changeLanguagePopup"
            visible: false
            spacing: 4
            data: Behaviour { type: "Nimbra.Setting.Component.ChangeLanguagePopup" }

            PopupHeading { textKey: "setting.language"; closeName: "closebutton" }
            Language { code: "ko-KR" }
            Language { code: "en-US" }
            Language { code: "es-ES" }
            Language { code: "zh-TW" }
            PopupButton { objectName: "okButton"; Layout.topMargin: Theme.gap; textKey: "general.okay" }
        }
        Popup {
            objectName: "RingtoneSeletPopup"
            visible: false
            spacing: 8
            data: Behaviour { type: "Nimbra.Setting.Component.RingtoneSelectPopup" }

            PopupHeading { labelName: "title"; closeName: "closeButton" }
            ScrollView {
                id: ringtones

                objectName: "scrollRect"
                Layout.fillWidth: true
                Layout.preferredHeight: 540

                Column { objectName: "scrollContent"; width: ringtones.width - 12; spacing: 2 }
            }
        }
    }
}
