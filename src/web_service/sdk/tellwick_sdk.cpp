#include "web_service/sdk/tellwick_sdk.h"

#include "foundation/control/level.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "progress/cloud/manager.h"
#include "web_service/client/web_manager.h"
#include "web_service/edition/shared_steps.h"
#include "web_service/sdk/tellwick_aos.h"

namespace Nimbra::SDK::Tellwick {

using Cloud::Manager;
using Control::UserInterface;

TellwickSDK& TellwickSDK::I() {
    static TellwickSDK instance;
    return instance;
}

std::string TellwickSDK::GuestAddress(const std::string& userId) {
    return userId + "@" + Platform::Settings::Current().PublisherAccountDomain;
}

void TellwickSDK::Init(Action success, Action fail) {
    isBindingPlaying = false;
    sdk = std::make_unique<Component::TellwickAOS>();
    sdk->Init(success, fail);
}

void TellwickSDK::Logout(Action fail) {
    sdk->Logout([this] { LogOut(); }, fail, [this] { Binding(); });
}

void TellwickSDK::SetUserInfo(const UserInfo& info) {
    sdk->userInfo = info;
    Platform::Log::Info(
        "openID = {}, userMail = {}, userID = {}, nickName = {}, name = {}, loginName = {}, LOID = {}, redirectURL = "
        "{}",
        info.openID, info.userMail, info.userID, info.nickName, info.name, info.loginName, info.LOID, info.redirectURL);
}

void TellwickSDK::Binding() {
    if (Manager::Player) Manager::Player->User->Email = GetEmail();
    isBindingPlaying = true;
}

void TellwickSDK::LogOut() {
    UserInterface::ShowAndGetSoftLoadingView(Localization::Translation::Get("loading.logout_user"));
    if (!isBindingPlaying) return LogoutFunc();

    const auto updated = [this] {
        LogoutFunc();
        isBindingPlaying = false;
    };
    Threading::MainThread::EnqueueCoroutine(
        WebService::WebManager::Web().PostEmailUpdate(GetUserID(), GetEmail(), updated, LogoutFunc));
}

void TellwickSDK::LogoutFunc() {
    if (Manager::IsLoggedIn()) Edition::EndSession();
    UserInterface::SoftLoadingViewCloseDown();
    Control::Level::ForceReLoadLogin();
}

}  // namespace Nimbra::SDK::Tellwick
