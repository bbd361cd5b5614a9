#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::MainMenu::Profile {

/// One cell of the profile row: a member, the player, or nobody.
class ProfileIcon : public Platform::Component {
public:
    ProfileIcon& Initalize(const std::string& name);
    void SetProfileSprite();
    bool IsPlayerProfile() const;
    /// Highlights a member whose profile has changed.
    void UpdateNpcState();
    /// The position in `NAMES::ALL_CHARACTERS` of the member whose picture is shown.
    int GetSpriteIndex() const;
    void LoadMemberProfile() const;

    std::string ProfileKind;

private:
    Platform::Image ImageComponent{this, "ImageComponent"};
    Platform::Image BackGroundComponent{this, "BackGroundComponent"};
    Platform::Button ProfileButton{this, "ProfileButton"};
};

}  // namespace Nimbra::MainMenu::Profile
