/*
 * Decides whether a notice may be shown, then fills the popup that shows it. Both steps build the
 * same settings key with HiddenKey: confirming with the toggle on stores the local time under it,
 * and CanSeeNoticePop compares that date with today's. Texts are looked up for the current
 * language at the time of each call.
 */
#include "interface/ui/event_notice_popup.h"

#include "foundation/config/constants.h"
#include "foundation/localization/locality.h"
#include "foundation/utility/player_prefs.h"
#include "interface/control/audio.h"
#include "platform/clock.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"

namespace Nimbra::UI::Popup {
namespace {

using Cloud::Manager;

/// In the current language.
std::optional<std::string> Section(const NoticeData& noticeData, const char* name) {
    const auto section = noticeData.find(name);
    if (section == noticeData.end()) return {};
    const auto text = section->second.find(Localization::Locality::GetLanguage());
    if (text == section->second.end()) return {};
    return text->second;
}

/// A notice without a version cannot be hidden.
std::optional<std::string> HiddenKey(const NoticeData& noticeData) {
    const auto version = Section(noticeData, "version");
    if (!version) return {};
    // The version is part of the key, so user "u1" hiding version "3" stores "u1_3", and version
    // "4" is still shown the same day.
    return Manager::GetUserId() + "_" + *version;
}

}  // namespace

bool EventNoticePopup::CanSeeNoticePop(const NoticeData& noticeData) {
    // Without a loaded user there is no id to build a key from, so this answer comes before the
    // notice is looked at.
    if (!Manager::Player || !Manager::Player->User) return true;
    if (noticeData.empty()) return false;
    const auto key = HiddenKey(noticeData);
    if (!key) return true;
    const auto hidden =
        Platform::DateTime::ParseExact(Platform::StoredSettings::GetString(*key), "yyyy-MM-dd HH:mm:ss");
    // Compares dates, not elapsed time: a notice hidden at 23:50 may return ten minutes later. A
    // stored text that does not parse counts as not hidden.
    return !hidden || hidden->Date() != Platform::Clock::LocalNow().Date();
}

void EventNoticePopup::Initalize(const NoticeData& noticeData, Platform::Action closeCallback) {
    const std::string name = Manager::Player ? Platform::RichText::Escape(Manager::GetPlayerName()) : "Player";
    // A text that the notice lacks for this language stays as the template has it.
    if (const auto title = Section(noticeData, "title")) titleText.SetText(*title);
    if (const auto notice = Section(noticeData, "notice")) contentText.SetText(Platform::Text::Format(*notice, name));
    // The key is worked out now rather than on the press, so it belongs to the user and language
    // for which the texts were filled in.
    confirmButton.SetAction(Guard([this, key = HiddenKey(noticeData), closeCallback] {
        Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
        if (todayToggle.IsOn() && key)
            Nimbra::Utility::PlayerPrefs::SetString(*key, Platform::Clock::LocalNow().ToString());
        closeCallback();
        Destroy();
    }));
}

}  // namespace Nimbra::UI::Popup

NIMBRA_COMPONENT(Nimbra::UI::Popup::EventNoticePopup)
