/*
 * Fills a settings tab from the stored values and wires its buttons and switches. OnEnable redraws
 * the ringtone captions, while Start attaches the callbacks and shows the current state of the
 * other controls. A switch that has an apply function goes through a permission check before it
 * turns on; apply then hands the new state to the notification manager and cancels or schedules
 * notifications. The tab keeps no copy of a setting, so the stores stay the only source of what it
 * shows.
 */
#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "home/ringtone/ringtone_kind.h"
#include "home/ringtone/ringtone_select_popup.h"
#include "home/setting/slide_toggle_extend.h"
#include "home/setting/with_sound.h"
#include "interface/component/base_tab.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "script_engine/config/chat_constants.h"
#include "web_service/native/push/scheduler.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra::Setting::Tabular {
namespace {

namespace PREFS = Constants::SETTING::PREFS;
namespace QUANTITY = Constants::CHAT::BUBBLE::QUANTITY;
using Constants::AUDIO::SFX::DIGI_SLIDE;
using Control::UserInterface;
using Localization::Translation;
using Native::Push::Scheduler;
using Platform::StoredSettings;
using Notifications = Native::PushNotificationManager;
using Switch = Component::SlideToggleExtend;

/// In the order of `RingtoneKind::All`.
constexpr const char* kRingtoneButtons[]{"textMessageSelectButton", "mailSelectButton", "callingSelectButton"};
// Each number is both the button's caption and the value stored on a click.
constexpr std::pair<const char*, int> kBubbleButtons[]{{"lowBubbleCountButton", QUANTITY::LOW},
                                                       {"mediumBubbleCountButton", QUANTITY::MEDIUM},
                                                       {"highBubbleCountButton", QUANTITY::HIGH}};

/// True when a permission is missing, and the player has been told so.
bool DoCheckNeedUserPermissionsState() {
    // Ordered by the state number: state 1 takes the first notice, state 3 the last.
    constexpr const char* kNotices[]{"permission.notice.notification", "permission.notice.exactnotification",
                                     "permission.notice.general"};
    const int state = Notifications::GameSettingsGetUserPermissionsState();
    // A number outside 1 to 3 counts as nothing missing, which also keeps the index below inside
    // the array: state 2 reads kNotices[1].
    if (state < 1 || state > std::ssize(kNotices)) return false;
    UserInterface::ShowPopupGameSettingsUserPermissionNotice(Translation::Get(kNotices[state - 1]),
                                                             Notifications::OpenAppPermissionSettings);
    return true;
}

void OnTogglePushMessage(bool isOn) {
    Notifications::SetMessageEnabled(isOn);
    // Turning on schedules nothing here, unlike the chat room switch.
    if (!isOn) Scheduler::CancelAllTextMessageNotifications();
}

void OnTogglePushChatRoom(bool isOn) {
    Notifications::SetChatRoomEnabled(isOn);
    // Leaving here keeps the scheduling below from bringing back what was just cancelled.
    if (!isOn) return Scheduler::CancelAllNewChatroomNotifications();
    // Not as seen before, which would schedule nothing; and whichever room is active.
    if (Cloud::Manager::IsLoggedIn()) Cloud::SubManager::DialogueScriptSystem::ScheduleNextRoomOpen(false, true);
}

}  // namespace

/// Notifications, ringtones, the length of a chat on screen and the touch effect.
class PushTab : public Nimbra::Component::Tabular::BaseTab {
public:
    // Redrawing on every enable picks up a ringtone that was stored while the tab was disabled.
    void OnEnable() override { SetRingtoneButtonText(); }
    void Start() override;

private:
    /// Without `apply` the switch stays as it is.
    void SetupSwitch(const char* name, const char* key, bool isOn, void (*apply)(bool) = nullptr);
    void SetRingtoneButtonText();
    void SetRingtoneButtonCallback();
    void SetupChatBubbleButtons();

    Platform::Link<Setting::Component::SlideToggle> touchFXToggle{this, "touchFXToggle"};
    Platform::Link<Setting::Component::RingtoneSelectPopup> RingtoneSeletPopup{this, "RingtoneSeletPopup"};
};

void PushTab::Start() {
    SetRingtoneButtonCallback();
    SetupSwitch("messageSlideToggle", PREFS::PUSH::MESSAGE, Notifications::MessageEnabled(), OnTogglePushMessage);
    // With no apply function, a tap plays the effect and changes nothing.
    SetupSwitch("emailSlideToggle", PREFS::PUSH::EMAIL, Notifications::EmailEnabled);
    SetupSwitch("chatroomSlideToggle", PREFS::PUSH::CHATROOM, Notifications::ChatRoomEnabled(), OnTogglePushChatRoom);
    SetupSwitch("advertisementSlideToggle", PREFS::PUSH::ADVERTISEMENT, Notifications::AdvertisementEnabled);
    SetupChatBubbleButtons();
    touchFXToggle->SetState(StoredSettings::GetInt(PREFS::FX::TOUCHFX, Constants::SETTING::DEFAULT::FX::TOUCHFX));
    // Attached after SetState, so showing the stored value cannot reach this callback and play the
    // effect or write the setting again.
    touchFXToggle->stateToggledCallback = [](int state) {
        Control::Audio::StartSfx(DIGI_SLIDE);
        StoredSettings::SetInt(PREFS::FX::TOUCHFX, state);
    };
}

void PushTab::SetupSwitch(const char* name, const char* key, bool isOn, void (*apply)(bool)) {
    const auto toggle = Self().Child(name).GetComponent<Switch>();
    // The toggle and apply are captured by value because the action runs after this method has
    // returned, when references to its locals would dangle.
    toggle->Init(key, isOn, WithSound(DIGI_SLIDE, [toggle, apply] {
                     // This reads the state from before the tap, since the switch moves only
                     // through SetState below. ON therefore means that the player wants it off.
                     const bool turnsOn = toggle->GetState() != Switch::ON;
                     // The order of the tests matters: a switch without apply must not raise the
                     // permission popup, and turning off skips the check, so notifications can be
                     // stopped while a permission is missing. If turning on is refused, both the
                     // switch and the setting stay as they were.
                     if (!apply || (turnsOn && DoCheckNeedUserPermissionsState())) return;
                     toggle->SetState(turnsOn);
                     apply(turnsOn);
                 }));
}

void PushTab::SetRingtoneButtonText() {
    // One index serves both lists, so a kind added to RingtoneKind::All needs a button name at the
    // same position, or the index runs past the array.
    for (size_t index = 0; index < RingtoneKind::All.size(); ++index) {
        const auto& kind = RingtoneKind::All[index];
        const std::string name =
            UserInterface::ConvertSoundFileName(StoredSettings::GetString(kind.key, kind.standard));
        Self()
            .Child(kRingtoneButtons[index])
            .Set("text", Platform::Text::Format("{0}\n<size=70%>({1})", Translation::Get(kind.titleKey),
                                                Platform::Text::Trim(name)));
    }
}

void PushTab::SetRingtoneButtonCallback() {
    // One audio source is created for the tab and shared by all its ringtone buttons.
    const auto audioSource = Self().AddComponent<Platform::AudioSource>();
    for (size_t index = 0; index < RingtoneKind::All.size(); ++index) {
        Self().Child(kRingtoneButtons[index]).As<Platform::Button>().SetAction(Guard([this, index, audioSource] {
            RingtoneSeletPopup.Item().Show();
            // The last argument redraws the captions from the stored settings, so the popup has to
            // store the choice before calling it.
            RingtoneSeletPopup->Initialize(RingtoneKind::All[index].key, audioSource,
                                           Guard([this] { SetRingtoneButtonText(); }));
        }));
    }
}

void PushTab::SetupChatBubbleButtons() {
    const int stored = StoredSettings::GetInt(PREFS::CHAT::MAX_BUBBLES, QUANTITY::MEDIUM);
    for (const auto& [name, limit] : kBubbleButtons) {
        const auto button = Self().Child(name).As<Platform::Button>();
        button.SetText(std::to_string(limit));
        // A stored number that matches no row leaves all the buttons unchecked.
        button.Set("checked", limit == stored);
        button.OnClick([limit = limit] { Utility::PlayerPrefs::SetInt(PREFS::CHAT::MAX_BUBBLES, limit); });
    }
}

}  // namespace Nimbra::Setting::Tabular

NIMBRA_COMPONENT(Nimbra::Setting::Component::SlideToggleExtend)
NIMBRA_COMPONENT(Nimbra::Setting::Tabular::PushTab)
