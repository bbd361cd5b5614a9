/*
 * Runs the start-up popups strictly one after another in a single coroutine. Each popup function
 * is given a completion as its close callback, and the next popup opens only once that completion
 * has been signalled. Only the image popup has its condition tested here. The awaited ones after
 * it are called every time, so each must signal its callback even when it has nothing to show, or
 * the sequence stops there.
 */
#include "timeline/mode_select/start_up_popups.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/route_constants.h"
#include "foundation/config/setting_constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/extra.h"
#include "interface/control/custom_loading_view.h"
#include "interface/control/user_interface.h"
#include "platform/engine.h"
#include "platform/stored_settings.h"
#include "progress/cloud/manager.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::ModeSelect {
namespace {

using AssetBundleSystem::AssetBundleManager;
using Control::Extra;
using Control::UserInterface;
using Event::EventManager;
using Localization::Translation;
using Platform::Completion;
using Platform::Routine;

// Turns a popup function that takes a close callback into something a coroutine can await. It
// relies on copies of a `Completion` sharing one state: the one given to `show` must be the one
// the caller awaits.
template <typename Show>
Completion<> Closed(Show show) {
    Completion<> closed;
    show(closed);
    return closed;
}

// The key starts with the user id, so one player's opt-out does not silence the popup for another
// on the same device. Any stored value other than 0 suppresses it.
bool IsImagePopupDue() {
    const std::string dontShow = Cloud::Manager::GetUserId() + "_" + Constants::SETTING::PREFS::IMAGE_POPUP_DONT_SHOW;
    return EventManager::ActiveImagePopup && Platform::StoredSettings::GetInt(dontShow) == 0;
}

// Languages other than Spanish and English fall back to the Korean picture.
const char* ImagePopupName() {
    const std::string language = Localization::Locality::GetLanguage();
    if (language == Constants::LOCALE::SPANISH) return "SpanishPopUP_SPA";
    return language == Constants::LOCALE::ENGLISH ? "SpanishPopUP_ENG" : "SpanishPopUP_KOR";
}

Routine ShowImagePopup() {
    const auto loading = UserInterface::ShowAndGetCustomLoadingView(Translation::Get("loading.load_data") + " [5]");
    const char* bundle = Constants::ASSET_BUNDLE::IMAGE_POPUP_TEXTURE;
    co_await AssetBundleManager::LoadBundle(bundle, AssetBundleSystem::BundleType::BIG_IMAGE);
    if (loading) loading->Oblirerate();
    const auto texture = AssetBundleManager::LoadTexture(bundle, ImagePopupName());
    // A missing texture ends only this routine; `ShowStartUpPopups` then goes on to the next
    // popup.
    if (!texture) co_return;

    constexpr Platform::Rect kPoster{0, 0, 393, 640};
    // A 512x640 texture is cropped to 393x640. One of exactly 393x640 has no padding and stays
    // whole, and so does 512x600, because the crop would reach below its edge.
    const bool isPadded = texture.Width() > kPoster.width && texture.Height() >= kPoster.height;
    Completion<> closed;
    UserInterface::ShowImagePopup(closed, isPadded ? texture.Cropped(kPoster) : texture);
    co_await closed;
}

void IvrelAfterEndingClearNotice() {
    // Reads and clears the flag in one step, so the notice appears once for each time the flag is
    // set.
    if (!std::exchange(Extra::ModeSelectIvrelEndingClearNotice, false)) return;
    const auto openFreeTalks = [] {
        Extra::FreeTalkListViewWithNpc = Constants::NAMES::SOREL;
        Control::Level::LoadScene("AfterEnding", true);
    };
    // The usual roles are swapped: OK merely closes the popup, while the cancel button carries the
    // "go direct" text and opens the free talks.
    UserInterface::ShowPopup(
        Translation::Get("popup.freetalk_sorelafter_clear_notice"),
        {.okEvent = [] {}, .cancelEvent = openFreeTalks, .cancelText = Translation::Get("popup.cancel_go_direct")});
}

// Reduces the call to the single callback parameter that `Closed` passes.
void ShowSpecialPopups(Platform::Action closed) {
    EventManager::ShowSpecialPopup(std::move(closed), Cloud::Manager::GetUserId());
}

}  // namespace

Routine ShowStartUpPopups() {
    if (IsImagePopupDue()) co_await ShowImagePopup();
    co_await Closed(EventManager::BirthEventPopupCheck);
    co_await Closed(ShowSpecialPopups);
    co_await Closed(EventManager::ShowNoticePopupMeta);
    co_await Closed(UserInterface::ShowNoticePop);
    // Not awaited, because nothing has to wait for it to close.
    IvrelAfterEndingClearNotice();
}

}  // namespace Nimbra::ModeSelect
