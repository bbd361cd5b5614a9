/*
 * Shows a birthday reward and claims it from the server when the player confirms. The press
 * disables the button, raises a loading view and queues the request; its answer leads to a reload
 * of the user document, then to a refresh of the tray, and last to the caller's action and the end
 * of the popup. Initialize and SetButtonAction return the popup, so they can be chained.
 */
#include "extras/event/birth_event_popup.h"

#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/custom_loading_view.h"
#include "interface/control/user_interface.h"
#include "interface/layout/tray.h"
#include "progress/cloud/manager.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::Event::Popup {
namespace {

/// The server credits the reward, so whatever it answers, the balance is that of the document read afterwards.
void ClaimReward(const Platform::Action& done) {
    const auto loading =
        Control::UserInterface::ShowAndGetCustomLoadingView(Localization::Translation::Get("loading.save_data"));
    const auto finish = [=](const std::shared_ptr<Cloud::Save::User>&) {
        if (loading) loading->Oblirerate();
        Layout::Tray::RefreshHeartHourglassDisplayValues();
        done();
    };
    const auto readBalance = [finish](bool) {
        // Without a player there is nothing to reload, but finish still has to run, or the loading
        // view would stay up and the popup would never close.
        if (const auto player = Cloud::Manager::Player) return player->ReloadRemoteUserAsync(finish);
        finish(nullptr);
    };
    Threading::MainThread::EnqueueCoroutine(WebService::WebManager::Web().ProvideEventItem(
        static_cast<int>(Constants::EVENT::CODE::BIRTH_EVENT), readBalance));
}

}  // namespace

BirthEventPopup& BirthEventPopup::Initialize(const std::string& noticeText, const std::string& hourglassCnt) {
    BodyTextComp.SetText(noticeText);
    RewardTextComp.SetText(hourglassCnt);
    return *this;
}

BirthEventPopup& BirthEventPopup::SetButtonAction(Platform::Action confirmAction) {
    // The caller's action runs while the popup still exists; Destroy comes after it.
    const Platform::Action close = Guard([this, confirmAction] {
        confirmAction();
        Destroy();
    });
    ConfirmBtnComp.SetAction([button = ConfirmBtnComp, close] {
        // Disabled before the request goes out, so that a second press cannot claim again while
        // the first is pending. It is not enabled again, since the popup ends with the claim.
        button.SetInteractable(false);
        ClaimReward(close);
    });
    return *this;
}

}  // namespace Nimbra::Event::Popup

NIMBRA_COMPONENT(Nimbra::Event::Popup::BirthEventPopup)
