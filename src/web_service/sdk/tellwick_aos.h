#pragma once

#include "web_service/sdk/login_kit.h"
#include "web_service/sdk/platform_layer.h"

namespace Nimbra::SDK::Tellwick::Component {

/// Works the kit, and brings its answers from the kit's thread to the main one. Answers that arrive after the layer
/// has been replaced are dropped.
class TellwickAOS : public PTellwickSDK, public Platform::Owner {
public:
    void Init(Action success, Action fail) override;
    void Login(Action success, Action fail) override;
    void Logout(Action success, Action fail, Action bindingSuccess) override;

private:
    using Result = TWKApiFactory::Result;

    template <class Answer>
    Platform::Callback<Answer> OnMainThread(void (TellwickAOS::*handle)(Answer));
    void onInitFinish(const std::string& result);
    void onLoginUserFinish(const Result& result);
    void onExitFinish(bool finished);
    void onBindUserFinish(const Result& result);
    void TakeIdentity(UserInfo user);

    /// Each request replaces the actions of the one before.
    Action successAction, failAction, bindingSuccessAction;
    std::unique_ptr<TWKApiFactory> twkApiFactory;
};

}  // namespace Nimbra::SDK::Tellwick::Component
