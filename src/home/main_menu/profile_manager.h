#pragma once

#include "home/main_menu/profile/base_profile.h"

namespace Nimbra::MainMenu {

/// Picks the kind of profile row for the running story, and has it built once.
class ProfileManager : public Platform::Component {
public:
    void Awake() override;
    void InstantiateProfiles() { BaseInstance->SetProfiles(ProfileGridComponent); }
    Profile::BaseProfile::Codes EnablingProfiles() const {
        return BaseInstance ? BaseInstance->EnablingProfiles : Profile::BaseProfile::Codes{};
    }

    static inline Platform::Ref<ProfileManager> Instance;
    Platform::Ref<Profile::BaseProfile> BaseInstance;

private:
    Platform::Layout ProfileGridComponent{this, "profileGrid"};
};

}  // namespace Nimbra::MainMenu
