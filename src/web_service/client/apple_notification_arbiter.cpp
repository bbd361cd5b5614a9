/*
 * Posts a user's device token to the subscribe endpoint, or the user id alone to the unsubscribe
 * one.
 */
#include "web_service/client/apple_notification_arbiter.h"

#include "web_service/client/web_request_manager.h"
#include "web_service/client/web_service_constants.h"

namespace Nimbra::WebService {

using namespace Constants::WEB_SERVICE;
using Network::WebRequestManager;

// The strings are taken by value because the coroutine may still need them after the caller has
// moved on.
Platform::Routine AppleNotificationArbiter::Subscribe(std::string userId, std::string deviceToken) {
    if (userId.empty() || deviceToken.empty()) co_return;
    auto request = WebRequestManager::GetWebPost(IOS_NOTIFICATION_SUBSCRIBE.Url(),
                                                 {{PARAMS::USER_ID, userId}, {PARAMS::DEVICE_TOKEN, deviceToken}});
    co_await request.Send();
}

Platform::Routine AppleNotificationArbiter::Unsubscribe(std::string userId) {
    if (userId.empty()) co_return;
    auto request = WebRequestManager::GetWebPost(IOS_NOTIFICATION_UNSUBSCRIBE.Url(), {{PARAMS::USER_ID, userId}});
    co_await request.Send();
}

}  // namespace Nimbra::WebService
