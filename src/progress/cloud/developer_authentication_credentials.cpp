/*
 * Connects a login to an identity pool, with the game server supplying the identity: the pool is
 * given a callback to RefreshIdentity, which queues ContactProvider on the main thread, and that
 * posts the login and hands the reply on.
 */
#include "progress/cloud/developer_authentication_credentials.h"

#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "platform/cloud/cloud.h"
#include "web_service/client/reply.h"
#include "web_service/client/server_information.h"
#include "web_service/client/web_request_manager.h"
#include "web_service/client/web_service_constants.h"

namespace Nimbra::Cloud::Client {

using Control::GamePlay;
using Threading::MainThread;

// The lambda captures its own copy of the alias rather than this object, so it does not depend on
// how long the object lives. ServerInformation is read here and has to be set by now.
DeveloperAuthenticationCredentials::DeveloperAuthenticationCredentials(const std::string& loginAlias)
    : login(loginAlias),
      Pool(Platform::Cloud::Connect(
          GamePlay::ServerInformation->CognitoPoolId, GamePlay::ServerInformation->Region,
          [loginAlias](const IdentityReceiver& done) { RefreshIdentity(loginAlias, done); })) {}

void DeveloperAuthenticationCredentials::RefreshIdentity(const std::string& login, const IdentityReceiver& callback) {
    MainThread::EnqueueCoroutine(ContactProvider(login, callback));
}

// Parameters are taken by value because the coroutine outlasts the call that makes it.
Platform::Routine DeveloperAuthenticationCredentials::ContactProvider(std::string login, IdentityReceiver callback) {
    auto request = Network::WebRequestManager::GetWebPost(Config::Constants::WEB_SERVICE::SESSION_REFRESH.Url(),
                                                          Network::WebRequestManager::SetWWWForm({"user_id", login}));
    co_await request.Send();

    Platform::Cloud::IdentityState identity;
    if (!request.Failed()) {
        const auto reply = request.Json();
        identity.IdentityId = WebService::Reply::Text(reply, "identity_id");
        identity.ProviderName = GamePlay::ServerInformation->CognitoPoolId;
        identity.Token = WebService::Reply::Text(reply, "token");
    }
    callback(identity);
}

}  // namespace Nimbra::Cloud::Client
