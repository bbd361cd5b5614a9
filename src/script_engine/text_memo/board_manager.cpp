#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/controller/text_message.h"

namespace Nimbra::TextMemo {

/// The frame of a thread: whose it is, and the way back, which saves it.
class BoardManager : public Platform::Component {
public:
    void Start() override;

private:
    void ReturnToTextMessageList();

    Platform::Label subHeaderText{this, "subHeaderText"};
    Platform::Button closeButton{this, "backButton"};
};

void BoardManager::Start() {
    const auto leave = Guard([this] { ReturnToTextMessageList(); });
    Threading::MainThread::backToPreviousSceneAction = leave;
    closeButton.SetAction(leave);
    Control::UserInterface::HideTitleBannerText();
    if (const auto thread = Cloud::Manager::GetCurrentTextMessage()) {
        subHeaderText.SetText(Localization::Translation::Get("name." + thread->Npc));
    }
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_BLIP_UP_HI);
}

void BoardManager::ReturnToTextMessageList() {
    namespace Controller = Chat::Command::Controller;
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    const auto thread = Cloud::Manager::GetCurrentTextMessage();
    if (!thread) return;

    // Leaving a second time would find nothing pending, and go before the save is done.
    closeButton.ClearActions();
    Threading::MainThread::backToPreviousSceneAction = nullptr;
    const auto controller = std::dynamic_pointer_cast<Controller::TextMessage>(Controller::Arbiter::MessengerController);
    Cloud::SubManager::TextMessageScriptSystem::SaveTextScriptData(thread, controller && controller->HasNewSelect,
                                                                   Guard(Control::Level::LoadTextMessageListScene));
}

}  // namespace Nimbra::TextMemo

NIMBRA_COMPONENT(Nimbra::TextMemo::BoardManager)
