/*
 * Opens the route picker for replayed calls: Awake sets the back action, the banner and the music,
 * then has the inherited SetButtons prepare the choices.
 */
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "timeline/replay/route_picker.h"

namespace Nimbra::ExtraCallHistory {

/// Picks the part of the story whose calls are replayed.
class BoardManager : public Replay::RoutePicker {
public:
    void Awake() override;
    // Being static, it can serve as the back action without holding on to a board.
    static void BackToPreviousScene() { Control::Level::LoadScene("Extra", true); }
};

void BoardManager::Awake() {
    Threading::MainThread::backToPreviousSceneAction = BackToPreviousScene;
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::CALL_HISTORY);
    Control::Audio::PlayMainBgm();
    SetButtons(Download::Asked);
}

}  // namespace Nimbra::ExtraCallHistory

NIMBRA_COMPONENT(Nimbra::ExtraCallHistory::BoardManager)
