#pragma once

#include <string>

#include "platform/engine.h"

namespace Nimbra::Setting::Component {

/// Base of the popups that ask for a few texts and send them in one request about the account.
class AccountInputPopup : public Platform::Component {
public:
    void Start() override;

protected:
    /// Runs once every field is filled.
    virtual void Submit() = 0;

    /// Raises the overlay, and gives the action that lowers it.
    static Platform::Action Wait(const std::string& statusKey);
    /// The address with which the player signed in.
    static std::string LoginEmail();
    /// False, after telling the player, when the two differ.
    static bool RequireSame(const Platform::InputField& password, const Platform::InputField& repeated);
    /// Empties the fields too.
    void Close();

private:
    std::vector<Platform::InputField> Fields() const;

    Platform::Button closebutton{this, "closebutton"};
    Platform::Button okButton{this, "okButton"};
};

}  // namespace Nimbra::Setting::Component
