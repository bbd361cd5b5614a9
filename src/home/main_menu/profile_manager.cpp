/*
 * Attaches the profile component that matches the player's story, then has it build the row.
 */
#include "home/main_menu/profile_manager.h"

#include "progress/cloud/manager.h"

namespace Nimbra::MainMenu {

void ProfileManager::Awake() {
    // A second manager removes itself before it can build another row or replace the shared
    // Instance.
    if (Instance) return Destroy();
    Instance = this;
    const auto& player = Cloud::Manager::Player;
    if (player->IsAnotherStory()) {
        BaseInstance = Self().AddComponent<Profile::AnotherStoryProfile>();
    } else if (player->IsIvrelAfter()) {
        BaseInstance = Self().AddComponent<Profile::IvrelAfterProfile>();
    } else {
        BaseInstance = Self().AddComponent<Profile::DefaultProfile>();
    }
    // Hands over the parent and template before InstantiateProfiles, which creates icons from
    // them.
    BaseInstance->SetProfile(ProfileGridComponent, "UI/ProfileBaseIcon");
    InstantiateProfiles();
}

}  // namespace Nimbra::MainMenu

NIMBRA_COMPONENT(Nimbra::MainMenu::ProfileManager)
