/*
 * Turns translation keys into the overlay, popup and retry prompts shown around reading and
 * storing progress.
 */
#include "progress/cloud/prompts.h"

#include "foundation/localization/translation.h"
#include "interface/component/soft_loading_view.h"
#include "interface/control/user_interface.h"
#include "platform/action.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::Cloud::Prompts {

using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using WebService::WebManager;

Action ShowOverlay(const std::string& key) {
    // The overlay is opened by the capture, when ShowOverlay runs, and not when the returned
    // action does. The action holds on to that one view and does nothing if there was none.
    return [overlay = UserInterface::ShowAndGetSoftLoadingView(Translation::Get(key))] {
        if (overlay) overlay->CloseDown();
    };
}

void Tell(const std::string& key) { UserInterface::ShowPopup(Translation::Get(key)); }

void OfferRetry(const std::string& key, const Action& retry) {
    UserInterface::ShowRetryPopup(Translation::Get(key), retry);
}

bool RetryIfOffline(const Action& retry) {
    if (WebManager::Web().IsNetWorkConnected()) return false;
    OfferRetry("general.network_connect_error", retry);
    return true;
}

}  // namespace Nimbra::Cloud::Prompts
