#include "backends/local/web/accounts.h"

#include <algorithm>

#include "backends/local/web/form.h"
#include "backends/local/web/user_document.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/random.h"
#include "platform/text.h"

namespace Nimbra::Backends::Local {

using namespace Platform;
using Cloud::Attribute;
using Cloud::Value;

namespace {

constexpr char kAccounts[] = "Account";
/// From an e-mail address or a publisher's identity to the user id.
constexpr char kNames[] = "AccountName";
constexpr char kLastSignedIn[] = "last signed in";
constexpr size_t kMaxSessions = 16;

std::string EmailName(const std::string& email) { return "email:" + Text::ToLower(email); }
std::string PublisherName(const std::string& identity) { return "publisher:" + identity; }
std::string SessionHash(const std::string& sessionId) { return Codec::ToHex(Codec::Sha256(sessionId)); }

}  // namespace

std::optional<Account> Accounts::Find(const std::string& id) {
    const auto stored = documents.Get(kAccounts, id);
    if (!stored) return std::nullopt;
    const auto text = [&](const char* name) { return Attribute(*stored, name).AsString().value_or(""); };
    const std::vector<std::string> rewards = Attribute(*stored, "Rewards").AsStrings();
    return Account{.id = id,
                   .email = text("Email"),
                   .passwordHash = text("PasswordHash"),
                   .resetHash = text("ResetHash"),
                   .publisherIdentity = text("PublisherIdentity"),
                   .created = text("Created"),
                   .isGuest = Attribute(*stored, "Guest") == true,
                   .isBanned = Attribute(*stored, "Banned") == true,
                   .acceptedTerms = Attribute(*stored, "AcceptedTerms").AsInt().value_or(0),
                   .sessions = Attribute(*stored, "Sessions").AsStrings(),
                   .claimedRewards = {rewards.begin(), rewards.end()}};
}

std::optional<Account> Accounts::FindByEmail(const std::string& email) { return Find(IdOf(EmailName(email))); }

std::optional<Account> Accounts::FindByPublisherIdentity(const std::string& identity) {
    return Find(IdOf(PublisherName(identity)));
}

std::string Accounts::IdOf(const std::string& name) {
    const auto entry = documents.Get(kNames, name);
    return entry ? Attribute(*entry, "ID").AsString().value_or("") : "";
}

void Accounts::SetName(const std::string& name, const std::string& id) { documents.Put(kNames, name, {{"ID", id}}); }

Account Accounts::Create(Account account) {
    account.id = Codec::ToHex(Random::SecureBytes(10));
    account.created = Clock::UtcNow().ToString();
    Save(account);
    SetName(EmailName(account.email), account.id);
    if (!account.publisherIdentity.empty()) SetName(PublisherName(account.publisherIdentity), account.id);
    UserDocument::Create(documents, account.id, account.email);
    return account;
}

void Accounts::Save(const Account& account) {
    documents.Put(kAccounts, account.id,
                  {{"Email", account.email},
                   {"PasswordHash", account.passwordHash},
                   {"ResetHash", account.resetHash},
                   {"PublisherIdentity", account.publisherIdentity},
                   {"Created", account.created},
                   {"Guest", account.isGuest},
                   {"Banned", account.isBanned},
                   {"AcceptedTerms", account.acceptedTerms},
                   {"Sessions", Value::ListOf(account.sessions)},
                   {"Rewards", Value::StringSet(account.claimedRewards)}});
}

void Accounts::ChangeEmail(Account& account, const std::string& email) {
    documents.Delete(kNames, EmailName(account.email));
    SetName(EmailName(email), account.id);
    account.email = email;
    UserDocument user(documents, account.id);
    user.Set("Email", email);
    user.Save();
}

void Accounts::Delete(const Account& account) {
    documents.Delete(kNames, EmailName(account.email));
    documents.Delete(kNames, PublisherName(account.publisherIdentity));
    documents.DeleteAllOf(account.id);
}

std::string Accounts::OpenSession(Account& account) {
    const std::string sessionId = Codec::ToHex(Random::SecureBytes(20));
    if (account.sessions.size() >= kMaxSessions) account.sessions.erase(account.sessions.begin());
    account.sessions.push_back(SessionHash(sessionId));
    return sessionId;
}

bool Accounts::HasSession(const Account& account, const std::string& sessionId) {
    return std::ranges::count(account.sessions, SessionHash(sessionId)) > 0;
}

void Accounts::EndOtherSessions(Account& account) {
    const std::lock_guard lock(mutex);
    const auto own = signedIn.find(account.id);
    std::erase_if(account.sessions,
                  [&](const std::string& hash) { return own == signedIn.end() || hash != own->second; });
}

void Accounts::MarkSignedIn(const std::string& id, const std::string& sessionId) {
    SetName(kLastSignedIn, id);
    const std::lock_guard lock(mutex);
    signedIn[id] = SessionHash(sessionId);
}

Account Accounts::RequireSignedIn(const std::string& id) {
    const std::optional<Account> account = Find(id);
    const std::lock_guard lock(mutex);
    if (!account || !signedIn.contains(id)) throw Refusal(Refusal::Forbidden, "That user has not signed in");
    return *account;
}

std::string Accounts::LastSignedIn() { return IdOf(kLastSignedIn); }

}  // namespace Nimbra::Backends::Local
