/*
 * Turns game events into form fields and posts them to an address that ends in the user's escaped
 * id. Both public methods build a form, leave out optional fields that are empty, and hand it to
 * PostLog, which also passes it to the current publisher.
 */
#include "foundation/control/loggly.h"

#include "foundation/config/log_constants.h"
#include "platform/codec.h"
#include "platform/http.h"
#include "progress/cloud/manager.h"
#include "web_service/edition/publisher_manager.h"

namespace Nimbra::Control {

namespace {

using Form = Platform::Http::Fields;

// Gives nothing while there is no player or the player has no user yet, so callers must decide
// what that means.
std::optional<std::string> SignedInUser() {
    const auto& player = Cloud::Manager::Player;
    if (!player || !player->User) return std::nullopt;
    return std::string(player->User->ID);
}

void AddUnlessEmpty(Form& form, const char* name, const std::string& value) {
    if (!value.empty()) form.emplace_back(name, value);
}

void PostLog(std::string userId, Form form) {
    PublisherManager::Current().SetPostLog(userId, form);
    Platform::Http::Post(Constants::LOGGLY::BASE_URL() + Platform::Codec::UrlEscape(userId), form);
}

}  // namespace

void Loggly::LogNotice(const std::string& notice, const std::string& action, const std::string& product,
                       const std::string& transactionId, const std::optional<std::string>& userId) {
    if (action.empty()) return;
    Form form{{"notice", notice}, {"action", action}};
    AddUnlessEmpty(form, "product", product);
    AddUnlessEmpty(form, "transactionId", transactionId);
    // A given id wins even when it is empty. With nobody signed in the notice still goes out,
    // under an empty id.
    PostLog(userId ? *userId : SignedInUser().value_or(""), std::move(form));
}

void Loggly::LogHourglass(int newAmount, const std::string& action, const std::string& product) {
    const auto userId = SignedInUser();
    if (!userId || action.empty()) return;
    // The balance before comes from the last SavePretransactionHourglasses call, so that must run
    // before the spend: 10 saved and 7 passed in logs 10 and 7.
    Form form{{"hg_before", std::to_string(pretransactionHourglassAmount)},
              {"hg_after", std::to_string(newAmount)},
              {"action", action}};
    AddUnlessEmpty(form, "product", product);
    PostLog(*userId, std::move(form));
}

}  // namespace Nimbra::Control
