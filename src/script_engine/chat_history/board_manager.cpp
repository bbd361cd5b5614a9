/*
 * Prepares the scene where a part of the story is picked for chat replay, and handles leaving it.
 * Awake marks chat history as the selected extra before it sets the buttons, and
 * BackToPreviousScene clears that mark before it loads the "Extra" scene.
 */
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "progress/cloud/manager.h"
#include "timeline/replay/route_picker.h"

namespace Nimbra::ChatHistory {

/// Picks the part of the story whose chats are replayed.
class BoardManager : public Replay::RoutePicker {
public:
    void Awake() override;
    static void BackToPreviousScene();
};

void BoardManager::Awake() {
    // The handler is static, so the stored action needs no BoardManager object.
    Threading::MainThread::backToPreviousSceneAction = BackToPreviousScene;
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::CHAT_HISTORY);
    Control::Extra::ExtraSelectScene = Constants::EXTRA::CHAT_HISTORY;
    Control::Audio::PlayMainBgm();
    Cloud::Manager::Player->RemoveExtraScript();
    SetButtons(Download::Unasked);
}

void BoardManager::BackToPreviousScene() {
    Control::Extra::ExtraSelectScene.clear();
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Control::Level::LoadScene("Extra", true);
}

}  // namespace Nimbra::ChatHistory

NIMBRA_COMPONENT(Nimbra::ChatHistory::BoardManager)
