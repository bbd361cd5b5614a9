/*
 * Shows a notice about newly reachable story content and can take the player there. One table row
 * for each popup type holds its texts, its banner, the test for being due and the jump to the
 * scene. Callers ask NeedShowNotice first and then call Setup, which marks the type as opened and
 * wires the buttons; Setup itself does not check whether the notice is due.
 */
#include "interface/ui/content_notice_popup.h"

#include <set>

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/utility/player_prefs.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/game_play.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/flags.h"

namespace Nimbra::UI::Popup {
namespace {

using Cloud::Save::User;
using Constants::AUDIO::SFX::DIGI_COWBELL;
using Localization::Translation;

// Due from the first cleared secret until story 0 of the behind stories has been opened.
bool IsNerithDue(const User& user) { return user.IsClearFirstSecret() && !user.IsOpenedFromBehindStory(0); }

// Either ending of the route will do, and a single flag set in the after-ending field ends the
// notice.
bool IsTolvekDue(const User& user) {
    return user.IsClearGoodOrBadEnding(Constants::ROUTES::TOLVEK) && !Cloud::Save::Flags::Any(user.AE_V_E_B);
}

void LoadNerithBehindScene() {
    // Set before the load, so that the special scene finds it in place.
    Control::Extra::BeforeDLCType = Constants::DLC_ITEM::eDLCType::NerithBehind;
    Control::Level::LoadScene(Constants::LEVELS::SPECIAL, true);
}

void LoadTolvekAfterEndingScene() {
    // Set first for the same reason: the loading that follows can already read it.
    Control::GamePlay::InTolvekAfterEnding = true;
    Control::Level::LoadAfterEnding();
}

struct Notice {
    const char* name;
    const char* banner;
    /// A notice without these is never due.
    bool (*isDue)(const User&) = nullptr;
    // Null hides the move button.
    void (*goThere)() = nullptr;
    const char* messageKey = "";
    const char* moveKey = "";
};

/// In the order of `eContetPopupType`.
constexpr Notice kNotices[] = {
    {"nerith_notice", "Banners/nerith", IsNerithDue, LoadNerithBehindScene, "nerith.popup.notice.message",
     "dlc.move.button.text"},
    {"tolvek_after_notice", "Banners/tolvek", IsTolvekDue, LoadTolvekAfterEndingScene,
     "tolvekafter.popup.notice.message", "tolvekafte.move.button.text"},
    {"ivrel_after_notice", "Banners/ivrel"},
    {"daltorvane_dlc_notice", "Banners/daltorvane"},
};

// The type's number is the row's index, so a new type needs a row at the same place in the table.
const Notice& NoticeOf(eContetPopupType type) { return kNotices[static_cast<int>(type)]; }

// Held in memory only, so a new run starts with nothing opened. It records types and not users.
std::set<eContetPopupType> openedInThisRun;

}  // namespace

bool ContentNoticePopup::NeedShowNotice(eContetPopupType popupType) {
    const auto isDue = NoticeOf(popupType).isDue;
    // The order matters: the player has to be known to exist before the last test reads its user
    // data. The stored 1 silences the notice, while 0 or another value lets it appear.
    return isDue && Cloud::Manager::Player && !openedInThisRun.contains(popupType) &&
           Platform::StoredSettings::GetInt(GetSaveKey(popupType)) != 1 && isDue(*Cloud::Manager::Player->User);
}

std::string ContentNoticePopup::GetSaveKey(eContetPopupType popupType) {
    // The user's id keeps the choice apart for each account: id "42" gives "42_nerith_notice".
    return Cloud::Manager::GetUserId() + "_" + NoticeOf(popupType).name;
}

void ContentNoticePopup::Setup(eContetPopupType popupType, Platform::Action closeCallback) {
    const Notice& notice = NoticeOf(popupType);
    openedInThisRun.insert(popupType);
    Banner.SetSprite(Platform::Resources::LoadSprite(notice.banner));
    Message.SetText(Translation::Get(notice.messageKey));
    // The choice is stored as soon as the toggle changes, whichever button closes the popup later.
    // Switching back writes 0.
    ToggleButton.OnChanged([popupType](bool isOn) {
        Control::Audio::StartSfx(DIGI_COWBELL);
        Nimbra::Utility::PlayerPrefs::SetInt(GetSaveKey(popupType), isOn ? 1 : 0);
    });
    ConfirmButton.SetAction(Guard([this, closeCallback] { SetButtonAction(closeCallback); }));

    // The loading view goes up before the scene change begins. The function pointer may be null
    // here, but the button that would call it is then inactive.
    const auto move = [goThere = notice.goThere] {
        Control::UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data"));
        goThere();
    };
    MoveContetnButton.SetActive(notice.goThere != nullptr);
    MoveContetnButton.SetText(Translation::Get(notice.moveKey));
    MoveContetnButton.SetAction(Guard([this, move] { SetButtonAction(move); }));
}

// Runs the action of a pressed button at once, in spite of its name, and then removes the popup.
void ContentNoticePopup::SetButtonAction(const Platform::Action& callback) {
    Control::Audio::StartSfx(DIGI_COWBELL);
    callback();
    Destroy();
}

}  // namespace Nimbra::UI::Popup

NIMBRA_COMPONENT(Nimbra::UI::Popup::ContentNoticePopup)
