#include "backends/local/web/service.h"

#include "backends/local/web/user_document.h"
#include "platform/files.h"

namespace Nimbra::Backends::Local {

using namespace Platform;
using Cloud::Value;

namespace {

/// The attribute of a user's document kept elsewhere that names the rewards credited to it.
constexpr char kClaimedRewards[] = "ServiceRewards";

}  // namespace

Service::Service(Stores& stores, const std::filesystem::path& folder, const std::filesystem::path& contentFolder,
                 const Settings& settings)
    : stores(stores),
      folder(folder),
      contentFolder(contentFolder),
      settings(settings),
      accounts(stores.documents),
      content(stores.documents, contentFolder),
      answered(stores.documents) {}

std::filesystem::path Service::EventsFile() const {
    return Files::Exists(OwnEventsFile()) ? OwnEventsFile() : contentFolder / "events.json";
}

Announcements Service::Announced() const { return Announcements(EventsFile()); }

std::optional<std::string> Service::Secret(const Form& form, const std::string& name) const {
    return form.Secret(name, settings.CipherKey);
}

int Service::Grant(Account& account, const std::optional<Announcements::Reward>& reward) {
    if (!reward || account.claimedRewards.contains(reward->id)) return 0;
    UserDocument user(stores.documents, account.id);
    return Grant(account, reward, user);
}

int Service::Grant(Account& account, const std::optional<Announcements::Reward>& reward, UserDocument& user) {
    if (!reward) return 0;
    // Where the user's document is kept elsewhere, its write is no part of this store's transaction: the reward is
    // claimed in the document too, with its credit, so that a request whose write was made though its transaction
    // failed finds it had. Rewards are few, and each is claimed once.
    const std::vector<std::string> inDocument = user.Stored(kClaimedRewards).AsStrings();
    std::set<std::string> claimed(inDocument.begin(), inDocument.end());
    if (account.claimedRewards.contains(reward->id) || claimed.contains(reward->id)) {
        if (account.claimedRewards.insert(reward->id).second) accounts.Save(account);
        return 0;
    }
    if (!user.Add(UserDocument::Hourglasses, reward->hourglasses)) return 0;
    if (user.IsKeptElsewhere()) {
        claimed.insert(reward->id);
        user.Set(kClaimedRewards, Value::StringSet(claimed));
    }
    user.Save();
    account.claimedRewards.insert(reward->id);
    accounts.Save(account);
    return reward->hourglasses;
}

Json Code(Json code) {
    Json reply;
    reply["code"] = std::move(code);
    return reply;
}

Json ResultReply(const Json& result) { return {{"code", 1}, {"result", JsonText(result)}}; }

}  // namespace Nimbra::Backends::Local
