#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "platform/engine.h"
#include "web_service/native/push_notification_manager.h"

namespace Nimbra {

/// Starts the services that must exist before anything else.
class Loader : public Platform::Component {
public:
    void Awake() override {
        Threading::MainThread::Construct();
        Control::GamePlay::InTestingMode = false;
        Native::PushNotificationManager::Initialize();
    }
};

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::Loader)
