/*
 * Turns a cell name into a placeholder, the player's icon or a member's icon. Initalize stores the
 * name, on which the picture, the caption, the highlight and the click target all depend.
 * Placeholders stop early, without a picture or a click action.
 */
#include "home/main_menu/profile/profile_icon.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/loading_steps.h"
#include "game_flow/control/npc_profile.h"
#include "home/main_menu/profile/base_profile.h"
#include "progress/cloud/manager.h"

namespace Nimbra::MainMenu::Profile {

using Cloud::Manager;
using Constants::NAMES::ALL_CHARACTERS;
using Platform::Resources;

ProfileIcon& ProfileIcon::Initalize(const std::string& name) {
    ProfileKind = name;
    Self().SetName("profile_" + name);
    // Must come before SetProfileSprite: IsPlayerProfile takes a name outside ALL_CHARACTERS for
    // the player, so a placeholder would get the player's photo.
    if (Platform::Text::Contains(name, BaseProfile::kPlaceholder)) {
        ProfileButton.Hide();
        return *this;
    }
    SetProfileSprite();
    ProfileButton.SetAction(Guard([this] { LoadMemberProfile(); }));
    return *this;
}

void ProfileIcon::SetProfileSprite() {
    if (IsPlayerProfile()) {
        ImageComponent.SetSprite(Manager::GetProfilePhoto());
        Self().Set("caption", Manager::GetPlayerName());
        return;
    }
    UpdateNpcState();
    const std::string& shown = ALL_CHARACTERS[GetSpriteIndex()];
    ImageComponent.SetSprite(Resources::LoadSprite("Portraits/" + shown));
    Self().Set("caption", Localization::Translation::Get("name." + shown));
}

bool ProfileIcon::IsPlayerProfile() const { return !ALL_CHARACTERS.Contains(ProfileKind); }

void ProfileIcon::UpdateNpcState() {
    const bool hasUpdate = Control::NPCProfile::GetNpcUpdateStatus(ALL_CHARACTERS.IndexOf(ProfileKind));
    BackGroundComponent.SetColor(hasUpdate ? Platform::Color{1, 0.8f, 0, 1} : Platform::Color::White());
    BackGroundComponent.SetSprite(Resources::LoadSprite(hasUpdate ? "Menu/profile_new" : "Menu/profile"));
}

int ProfileIcon::GetSpriteIndex() const {
    const int index = ALL_CHARACTERS.IndexOf(ProfileKind);
    // Until the index for "x" reaches 1, "a" borrows the picture and caption of the entry before
    // it: position 7 would show position 6. ProfileKind stays "a", so the highlight and the opened
    // profile are still its own. A missing index counts as 0.
    const bool isDisguised = ProfileKind == "a" && Manager::Player &&
                             Manager::Player->GetAutoChangeResourceInformation("x").Index.value_or(0) < 1;
    return isDisguised ? index - 1 : index;
}

void ProfileIcon::LoadMemberProfile() const {
    if (!IsPlayerProfile()) return Control::Level::LoadMemberProfile(ProfileKind);
    Control::LoadingSteps::ShowLoading();
    Control::Level::LoadScene(Constants::LEVELS::PROFILE, true);
}

}  // namespace Nimbra::MainMenu::Profile

NIMBRA_COMPONENT(Nimbra::MainMenu::Profile::ProfileIcon)
