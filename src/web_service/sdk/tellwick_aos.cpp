#include "web_service/sdk/tellwick_aos.h"

#include "foundation/config/constants.h"
#include "foundation/threading/main_thread.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "web_service/client/reply.h"
#include "web_service/sdk/kit_constants.h"
#include "web_service/sdk/tellwick_sdk.h"

namespace Nimbra::SDK::Tellwick::Component {

namespace Reply = WebService::Reply;

template <class Answer>
Platform::Callback<Answer> TellwickAOS::OnMainThread(void (TellwickAOS::*handle)(Answer)) {
    const Platform::Callback<Answer> guarded = Guard([this, handle](Answer answer) { (this->*handle)(answer); });
    return [guarded](Answer answer) { Threading::MainThread::EnqueueAction([guarded, answer] { guarded(answer); }); };
}

void TellwickAOS::Init(Action success, Action fail) {
    successAction = success;
    failAction = fail;
    const auto& settings = Platform::Settings::Current();
    twkApiFactory = std::make_unique<TWKApiFactory>(
        settings.PublisherAppKey, settings.PublisherAppSecret,
        Platform::Text::Format("v{0}{1}", Constants::DEVICE::VERSION(), "a"),
        TWKApiFactory::Observers{.onInitFinish = OnMainThread(&TellwickAOS::onInitFinish),
                                 .onLoginUserFinish = OnMainThread(&TellwickAOS::onLoginUserFinish),
                                 .onExitFinish = OnMainThread(&TellwickAOS::onExitFinish),
                                 .onBindUserFinish = OnMainThread(&TellwickAOS::onBindUserFinish)});
}

void TellwickAOS::Login(Action success, Action fail) {
    successAction = success;
    failAction = fail;
    twkApiFactory->startlogin();
}

void TellwickAOS::Logout(Action success, Action fail, Action bindingSuccess) {
    successAction = success;
    failAction = fail;
    bindingSuccessAction = bindingSuccess;
    twkApiFactory->logOut();
}

void TellwickAOS::onInitFinish(const std::string& result) {
    if (!Platform::Text::Contains(result, Constant::INIT_SUCCESS)) {
        Platform::Log::Warning("The login kit did not start: {}", result);
        return failAction();
    }
    userInfo.deviceID = Reply::Text(Reply::Parse(result), "device_id");
    successAction();
}

void TellwickAOS::onLoginUserFinish(const Result& result) {
    switch (result.errorCode) {
        case LoginResult::SUCC:
            TakeIdentity(result.user);
            return successAction();
        case LoginResult::FAIL:
        case LoginResult::RELOGIN1:
        case LoginResult::RELOGIN2:
            return twkApiFactory->startlogin();
        default:
            Platform::Log::Warning("The login kit answered with code {}", result.errorCode);
            return failAction();
    }
}

void TellwickAOS::onExitFinish(bool finished) { (finished ? successAction : failAction)(); }

void TellwickAOS::onBindUserFinish(const Result& result) {
    if (result.errorCode != LoginResult::SUCC) return;
    TakeIdentity(result.user);
    bindingSuccessAction();
}

void TellwickAOS::TakeIdentity(UserInfo user) {
    user.deviceID = userInfo.deviceID;
    TellwickSDK::I().SetUserInfo(user);
}

}  // namespace Nimbra::SDK::Tellwick::Component
