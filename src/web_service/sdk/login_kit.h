#pragma once

#include <thread>

#include "platform/engine/object.h"
#include "platform/owner.h"
#include "web_service/sdk/user_info.h"

namespace Nimbra::SDK::Tellwick {

/// A local stand-in for the publisher's login kit. It keeps one account on the device, a guest until an address is
/// bound to it, and vouches for it with `Platform::PublisherToken`. Call it on the main thread; it answers on its own.
class TWKApiFactory : public Platform::Owner {
public:
    struct Result {
        int errorCode = 0;
        /// Without the device's id.
        UserInfo user;
    };
    struct Observers {
        /// A JSON object with "init_success" and "device_id", or the reason why the kit cannot work.
        Platform::Callback<const std::string&> onInitFinish;
        Platform::Callback<const Result&> onLoginUserFinish;
        /// False when the player stays signed in.
        Platform::Callback<bool> onExitFinish;
        Platform::Callback<const Result&> onBindUserFinish;
    };

    TWKApiFactory(const std::string& appKey, const std::string& appSecret, const std::string& version,
                  Observers observers);
    ~TWKApiFactory();

    /// Shows the login sheet, which stays for the rest of the scene so that a refused login can be tried again.
    void startlogin();
    /// Shows the logout screen, where a guest may also bind an address.
    void logOut();

private:
    void SignIn();
    void BindAndSignOut();
    void CloseLogout(bool signOut);
    /// Runs on the kit's thread, after the answers before it.
    void Answer(Platform::Action answer);

    Observers observers;
    Platform::Object screen;
    bool signedIn = false;
    std::jthread answering;
};

}  // namespace Nimbra::SDK::Tellwick
