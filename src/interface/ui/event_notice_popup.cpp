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
    return Manager::GetUserId() + "_" + *version;
}

}  // namespace

bool EventNoticePopup::CanSeeNoticePop(const NoticeData& noticeData) {
    if (!Manager::Player) return true;
    if (noticeData.empty()) return false;
    const auto key = HiddenKey(noticeData);
    if (!key) return true;
    const auto hidden =
        Platform::DateTime::ParseExact(Platform::StoredSettings::GetString(*key), "yyyy-MM-dd HH:mm:ss");
    return !hidden || hidden->Date() != Platform::Clock::LocalNow().Date();
}

void EventNoticePopup::Initalize(const NoticeData& noticeData, Platform::Action closeCallback) {
    const std::string name = Manager::Player ? Platform::RichText::Escape(Manager::GetPlayerName()) : "Player";
    titleText.SetText(Section(noticeData, "title").value_or(""));
    contentText.SetText(Platform::Text::Format(Section(noticeData, "notice").value_or(""), name));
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
