/*
 * Runs the top bar through one shared `instance`, on which the static refresh and style methods
 * act. Start wires the buttons and draws both amounts. Each drawing passes through UpdateAmount,
 * which builds the number from digit pictures and keeps the spare ones in `numberImages` for the
 * next.
 */
#include "interface/layout/tray.h"

#include <algorithm>

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "interface/control/user_interface.h"
#include "interface/sprite_control/general.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"

namespace Nimbra::Layout {

using Cloud::Manager;
using Control::UserInterface;

void Tray::Awake() {
    // The first bar keeps the place; a later one removes itself and leaves `instance` alone.
    if (instance) {
        Destroy();
    } else {
        instance = this;
    }
}

void Tray::Start() {
    settingButton.SetAction(OpenSettings);
    heartButton.SetAction([] {
        // Without a player a press does nothing.
        if (Manager::Player) UserInterface::ShowHeartChangePopupPopup();
    });
    RefreshHeartHourglassDisplayValues();
}

void Tray::RefreshHeartHourglassDisplayValues() {
    if (!instance) return;
    instance->SetHeartAmount();
    // Zero asks for the player's balance, not for the digit 0.
    instance->SetHourGlassAmount(0);
}

void Tray::RefreshHourglassDisplay(int hourglasses) {
    if (instance) instance->SetHourGlassAmount(hourglasses);
}

void Tray::SetStyle(eStyle style) {
    if (instance) instance->settingButton.SetActive(style == eStyle::Standard);
}

void Tray::SetHeartAmount() { UpdateAmount(heartAmount, Manager::Player ? Manager::Player->User->LTH : 0); }

void Tray::SetHourGlassAmount(int hourglasses) {
    // With a balance of 3, both 0 and 3 draw 3; without a player 0 is drawn.
    if (hourglasses < 1) hourglasses = Manager::Player ? Manager::Player->User->Hourglass : 0;
    UpdateAmount(hourGlassAmount, hourglasses);
}

void Tray::OpenSettings() {
    // Before a sign-in there are no letters to store: the settings open at once.
    if (!Manager::Player) return Control::Level::LoadScene(Constants::LEVELS::SETTING, true);
    // Stands until the callback below runs, since the settings open only from there.
    UserInterface::ShowAndGetSoftLoadingView(Localization::Translation::Get("loading.load_data"));
    Manager::Player->StoreEmailsIfNeedSave([] {
        UserInterface::SoftLoadingViewOblirerate();
        // Cleared here and not before the call, so that the mark stays until the store has
        // reported back.
        Manager::Player->EmailIsDirty = false;
        Control::Level::LoadScene(Constants::LEVELS::SETTING, true);
    });
}

void Tray::UpdateAmount(const Platform::Object& container, int amount) {
    // Must come first: the old digits would otherwise stay beside the new ones. It also fills the
    // pool for the loop below: from 12 to 345, with no other spares, two pictures are used again
    // and one is made.
    RecycleNumberImages(container);
    // A negative amount draws as 0, which also keeps a minus sign out of the digit arithmetic
    // below.
    const std::string digits = std::to_string(std::max(amount, 0));
    container.Set("text", digits);
    for (const char digit : digits) {
        const auto image = GetNumberImage();
        image.SetSprite(SpriteControl::General::GetDigitSprite(digit - '0'));
        image.SetParent(container);
        image.Show();
    }
}

Platform::Image Tray::GetNumberImage() {
    if (numberImages.empty()) return Platform::Object::Instantiate("UI/Digit").As<Platform::Image>();
    const auto image = numberImages.back();
    numberImages.pop_back();
    return image;
}

void Tray::RecycleNumberImages(const Platform::Object& container) {
    for (const auto& digit : container.Children()) {
        digit.Hide();
        // Detached, so that the container's children are just the digits on show.
        digit.SetParent({});
        numberImages.push_back(digit.As<Platform::Image>());
    }
}

}  // namespace Nimbra::Layout

NIMBRA_COMPONENT(Nimbra::Layout::Tray)
