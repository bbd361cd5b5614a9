#pragma once

#include "platform/action.h"
#include "web_service/sdk/user_info.h"

namespace Nimbra::SDK::Tellwick {

/// The login kit as one kind of system offers it. Every action runs on the main thread. This base has no kit.
class PTellwickSDK {
public:
    using Action = Platform::Action;

    virtual ~PTellwickSDK() = default;
    virtual void Init(Action /*success*/, Action /*fail*/) {}
    virtual void Login(Action /*success*/, Action /*fail*/) {}
    virtual void Logout(Action /*success*/, Action /*fail*/, Action /*bindingSuccess*/) {}

    UserInfo userInfo;
};

}  // namespace Nimbra::SDK::Tellwick
