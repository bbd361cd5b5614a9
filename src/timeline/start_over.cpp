#include "timeline/start_over.h"

#include "foundation/config/route_constants.h"
#include "foundation/config/story_constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/storage/persistent/arbiter.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra {

void OfferToStartOver(const std::string& messageKey, const Platform::Action& erased, AfterErasing overlay) {
    using Localization::Translation;
    // The save slots' back button returns to the referrer: without this screen as the referrer it would lead to
    // whichever screen was recorded before it, such as the mode select in place of the story select.
    const Platform::Action save = [] { Control::Level::LoadSaveStateList(Constants::SAVE_STATE::SAVE, true); };
    const Platform::Action forgetSlot = [erased] {
        ChatroomList::ListResolver::SelectedRoom = nullptr;
        Storage::Persistent::Arbiter::DeleteAllData();
        Native::PushNotificationManager::CancelAllNotifications();
        erased();
    };
    const Platform::Action erase = [forgetSlot, overlay] {
        Cloud::Manager::Player->ResetProgress(forgetSlot, Constants::ROUTES::COMMON_1,
                                              overlay == AfterErasing::CloseOverlay);
    };
    Control::UserInterface::ShowSelectPopup(
        Translation::Get(messageKey),
        {Translation::Get("general.save"), Translation::Get("general.delete_and_play"),
         Translation::Get("general.cancle")},
        {save, erase, {}});
}

}  // namespace Nimbra
