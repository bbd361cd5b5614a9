#pragma once

#include <memory>

#include "web_service/sdk/platform_layer.h"

namespace Nimbra::SDK::Tellwick {

/// The game's side of the regional publisher's login kit: the signed-in identity, and what follows a logout.
class TellwickSDK {
public:
    using Action = Platform::Action;

    static TellwickSDK& I();
    static std::string GuestAddress(const std::string& userId);

    /// Starts the kit anew, without an identity.
    void Init(Action success, Action fail);
    /// `fail` runs for an answer that is neither a success nor a request to log in again.
    void Login(Action success, Action fail) { sdk->Login(success, fail); }
    /// Ends on the login screen, unless the player thinks better of it.
    void Logout(Action fail = {});

    void SetUserInfo(const UserInfo& info);
    std::string GetEmail() const { return GetGuest() ? GuestAddress(GetUserID()) : sdk->userInfo.userMail; }
    bool GetGuest() const { return GetLOID().find('4') != std::string::npos; }
    const std::string& GetUserID() const { return sdk->userInfo.userID; }
    const std::string& GetToken() const { return sdk->userInfo.token; }
    const std::string& GetLOID() const { return sdk->userInfo.LOID; }
    const std::string& GetDeviceID() const { return sdk->userInfo.deviceID; }

private:
    void Binding();
    void LogOut();
    static void LogoutFunc();

    /// An address has been bound that the game server has not yet taken.
    bool isBindingPlaying = false;
    std::unique_ptr<PTellwickSDK> sdk = std::make_unique<PTellwickSDK>();
};

}  // namespace Nimbra::SDK::Tellwick
