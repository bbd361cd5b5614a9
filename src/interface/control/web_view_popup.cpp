/*
 * Titles the popup, gives its button an action and removes the loading view it raised once the
 * frame is set: at once for full screen, half a second later otherwise.
 */
#include "interface/control/web_view_popup.h"

#include "foundation/threading/main_thread.h"
#include "interface/control/custom_loading_view.h"
#include "interface/control/user_interface.h"

namespace Nimbra::Control {
namespace {

Platform::Routine Settle(Platform::Action done) {
    co_await Platform::Seconds(0.5f);
    done();
}

}  // namespace

void WebViewPopup::Show(const std::string& title, Platform::Action okCallback, bool isFullScreen) {
    const auto loading = UserInterface::ShowAndGetCustomLoadingView("Loading...", 10);
    TitleLabel.SetText(title);
    CloseButton.SetAction(Guard([this, okCallback] {
        Destroy();
        okCallback();
    }));
    SetFrame(isFullScreen, [loading] {
        // The view may be absent by the time the queued callback runs.
        if (loading) loading->Oblirerate();
    });
}

void WebViewPopup::SetFrame(bool fullScreen, Platform::Action successCallback) {
    // Calls back before returning, so a full-screen Show removes its loading view within the same
    // call.
    if (fullScreen) return successCallback();
    Threading::MainThread::EnqueueCoroutine(Settle(std::move(successCallback)));
}

}  // namespace Nimbra::Control

NIMBRA_COMPONENT(Nimbra::Control::WebViewPopup)
