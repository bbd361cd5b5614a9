#pragma once

#include "web_service/login/login_base.h"

namespace Nimbra::Login {

/// Signs in with the stored session, with an e-mail and a password, or as a guest.
class LoginGlobal : public LoginBase {
public:
    void SetUpUIsAndButtonEvents() override;
    void SetUpAutoLogin() override;
    void ShowTwitter() override;

private:
    void Submit();
};

}  // namespace Nimbra::Login
