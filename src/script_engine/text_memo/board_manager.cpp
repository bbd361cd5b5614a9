#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/engine/application.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/text_message.h"

namespace Nimbra::TextMemo {

namespace Controller = Chat::Command::Controller;
using Cloud::SubManager::TextMessageScriptSystem;

/// The frame of a thread: whose it is, and the way back, which saves it.
class BoardManager : public Platform::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void ReturnToTextMessageList();

    Platform::Label subHeaderText{this, "subHeaderText"};
    Platform::Button closeButton{this, "backButton"};

    /// Null once it has been handed to the save.
    std::shared_ptr<Cloud::Save::TextMessage> thread = Cloud::Manager::GetCurrentTextMessage();
    std::shared_ptr<Controller::TextMessage> controller =
        std::dynamic_pointer_cast<Controller::TextMessage>(Controller::Arbiter::MessengerController);
};

void BoardManager::Start() {
    const auto leave = Guard([this] { ReturnToTextMessageList(); });
    Threading::MainThread::backToPreviousSceneAction = leave;
    closeButton.SetAction(leave);
    Control::UserInterface::HideTitleBannerText();
    if (thread) subHeaderText.SetText(Localization::Translation::Get("name." + thread->Npc));
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_BLIP_UP_HI);
}

void BoardManager::ReturnToTextMessageList() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    if (!thread) return;
    TextMessageScriptSystem::SaveTextScriptData(std::exchange(thread, nullptr), controller && controller->HasNewSelect,
                                                Guard(Control::Level::LoadTextMessageListScene));
}

/// A banner, a call or the settings can take the player away. An answer must get its reply all the same.
void BoardManager::OnDestroy() {
    if (!thread || !controller || !controller->HasNewSelect || Platform::Application::IsQuitting()) return;
    Storage::Temporary::Arbiter::AddSelect(controller->NewSelect);
    TextMessageScriptSystem::SaveTextScriptData(thread, true);
}

}  // namespace Nimbra::TextMemo

NIMBRA_COMPONENT(Nimbra::TextMemo::BoardManager)
