/*
 * Shows the advertisement question with a toggle and an OK button, or passes straight on when
 * there is nothing to ask. Both ways end in LoadNextLevel, which hands LoadModeSelect to the
 * event's intro chat.
 */
#include "web_service/ad_accept/board_manager.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "home/setting/slide_toggle.h"
#include "interface/control/audio.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "web_service/event/event_intro_chat_manager.h"

NIMBRA_COMPONENT(Nimbra::AdAccept::BoardManager)

namespace Nimbra::AdAccept {

using Localization::Translation;
namespace PUSH = Constants::SETTING::PREFS::PUSH;

void BoardManager::Start() {
    infoText.SetText(Translation::Get("general.accept_advertise"));
    toggleText.SetText(Translation::Get("setting.advertisement_alarm"));
    // The question is skipped only if it was answered before and the reward flag is off; a stored
    // 0 or the flag alone brings it up.
    if (Platform::StoredSettings::GetInt(PUSH::ADVERTISEMENT_ASKED) != 0 && !Cloud::Manager::ShowRewardRecevied)
        return LoadNextLevel();

    advertisementSlideToggle->PrefKey = PUSH::ADVERTISEMENT;
    advertisementSlideToggle->SetState(Setting::Component::SlideToggle::OFF);
    okButton.OnClick(okButtonHandler);
}

void BoardManager::okButtonHandler() {
    // Stored on OK and not when the screen opens, so a player who leaves without confirming is
    // asked again.
    Utility::PlayerPrefs::SetInt(PUSH::ADVERTISEMENT_ASKED, 1);
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_ALERT);
    LoadNextLevel();
}

void BoardManager::LoadNextLevel() { Event::EventIntroChatManager::LoadEventIntroChat(Control::Level::LoadModeSelect); }

}  // namespace Nimbra::AdAccept
