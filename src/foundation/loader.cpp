/*
 * Prepares the services that the rest of the game relies on: publisher, translation, main-thread
 * queue, settings notice and push notifications. OnDestroy() takes the notice back, so a save that
 * fails later does not try to reach the interface.
 */
#include "foundation/loader.h"

#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "interface/control/user_interface.h"
#include "platform/engine/translator.h"
#include "platform/stored_settings.h"
#include "web_service/edition/publisher_manager.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra {

void Loader::Awake() {
    PublisherManager::InitPublisher();
    Platform::Translator::Install(Localization::Translation::Get);
    Threading::MainThread::Construct();
    // The game goes on with its settings in memory; the player learns that they will not outlast it.
    Platform::StoredSettings::SetFailureNotice([] {
        // The notice only queues the popup, which leaves the interface work to the main thread.
        // The text is looked up when the action runs, so it follows the language in force then.
        Threading::MainThread::EnqueueAction([] {
            Control::UserInterface::ShowNoticeAfterPopup(Localization::Translation::Get("general.settings_not_saved"));
        });
    });
    Control::GamePlay::InTestingMode = false;
    Native::PushNotificationManager::Initialize();
}

void Loader::OnDestroy() { Platform::StoredSettings::SetFailureNotice({}); }

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::Loader)
