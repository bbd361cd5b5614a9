#pragma once

#include "web_service/login/login_base.h"

namespace Nimbra::Login {

/// Signs in through the regional publisher's login kit, or as a guest.
class LoginTellwick : public LoginBase {
public:
    void SetUpUIsAndButtonEvents() override;
    void SetUpAutoLogin() override;
    void ShowTwitter() override;

private:
    void AskKit();
    void LoginWithKitIdentity();
    void Submit();
};

}  // namespace Nimbra::Login
