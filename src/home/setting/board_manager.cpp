#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "home/setting/with_sound.h"
#include "interface/control/user_interface.h"

namespace Nimbra::Setting {

namespace SFX = Constants::AUDIO::SFX;
using Control::GamePlay;
using Control::Level;

/// The settings screen around its tabs.
class BoardManager : public Platform::Component {
public:
    void Start() override {
        Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::SETTING);
        Threading::MainThread::backToPreviousSceneAction = WithSound(SFX::DIGI_COWBELL, Level::LoadPreviousScene);
        aprilFoolsThemeButton.SetActive(GamePlay::AprilFoolsDay);
        aprilFoolsThemeButton.SetAction(WithSound(SFX::DIGI_COWBELL, Guard([this] { ApplyAprilFoolsThemeButton(); })));
        TintThemeButton();
    }

private:
    void ApplyAprilFoolsThemeButton() {
        GamePlay::StoreAprilFoolsTheme(!GamePlay::AprilFoolsTheme());
        TintThemeButton();
        GamePlay::RefreshProfileBundle({}, true);
    }

    void TintThemeButton() {
        aprilFoolsThemeButton.Set("color",
                                  GamePlay::AprilFoolsTheme() ? Platform::Color::White() : Platform::Color::Grey());
    }

    Platform::Button aprilFoolsThemeButton{this, "aprilFoolsThemeButton"};
};

namespace Component {

/// Makes its button open the list of save slots.
class SlotListButton : public Platform::Component {
public:
    explicit SlotListButton(const char* mode) : mode(mode) {}

    void Start() override {
        Self().As<Platform::Button>().SetAction(
            WithSound(SFX::DIGI_CHIME_DROP, [mode = mode] { Level::LoadSaveStateList(mode, true); }));
    }

private:
    const char* mode;
};

struct SaveButton : SlotListButton {
    SaveButton() : SlotListButton(Constants::SAVE_STATE::SAVE) {}
};

struct LoadButton : SlotListButton {
    LoadButton() : SlotListButton(Constants::SAVE_STATE::LOAD) {}
};

}  // namespace Component
}  // namespace Nimbra::Setting

NIMBRA_COMPONENT(Nimbra::Setting::BoardManager)
NIMBRA_COMPONENT(Nimbra::Setting::Component::SaveButton)
NIMBRA_COMPONENT(Nimbra::Setting::Component::LoadButton)
