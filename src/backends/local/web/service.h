#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "backends/local/stores.h"
#include "backends/local/web/accounts.h"
#include "backends/local/web/announcements.h"
#include "backends/local/web/answered_requests.h"
#include "backends/local/web/content_library.h"
#include "backends/local/web/form.h"
#include "platform/settings.h"

namespace Nimbra::Backends::Local {

class UserDocument;

/// What the handlers of the web service work with.
struct Service {
    Service(Stores& stores, const std::filesystem::path& folder, const std::filesystem::path& contentFolder,
            const Platform::Settings& settings);

    /// An events file here takes the place of the content's.
    std::filesystem::path OwnEventsFile() const { return folder / "events.json"; }
    std::filesystem::path EventsFile() const;
    /// Read afresh, so that the file can change while the game runs.
    Announcements Announced() const;
    /// A field enciphered with the shared key; nothing when it is not.
    std::optional<std::string> Secret(const Form& form, const std::string& name) const;
    /// Credits a reward and saves the account, unless the user has had it. Gives the hourglasses credited.
    int Grant(Account& account, const std::optional<Announcements::Reward>& reward);
    /// The same, to the user's document as read already.
    int Grant(Account& account, const std::optional<Announcements::Reward>& reward, UserDocument& user);

    Stores& stores;
    const std::filesystem::path folder;
    const std::filesystem::path contentFolder;
    const Platform::Settings& settings;
    Accounts accounts;
    ContentLibrary content;
    AnsweredRequests answered;
};

/// Answers one path, inside a transaction of the document store.
using Handler = std::function<Platform::Json(Service&, const Form&)>;
using Routes = std::map<std::string, Handler>;

Routes SignInRoutes();
Routes AccountRoutes();
Routes PurchaseRoutes();
Routes RewardRoutes();
Routes InfoRoutes();

/// The reply that holds nothing but its "code".
Platform::Json Code(Platform::Json code);
/// The reply whose "result" is JSON inside a string.
Platform::Json ResultReply(const Platform::Json& result);

/// The server-information table of an edition, as CSV.
std::string ServerInfoTable(const Service& service, bool isRegional);

}  // namespace Nimbra::Backends::Local
