#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "backends/local/document_database.h"
#include "backends/local/web/account.h"

namespace Nimbra::Backends::Local {

/// The accounts, kept as documents of the table "Account", and who has signed in since the server started.
class Accounts {
public:
    explicit Accounts(DocumentDatabase& documents) : documents(documents) {}

    std::optional<Account> Find(const std::string& id);
    /// Letter case does not matter.
    std::optional<Account> FindByEmail(const std::string& email);
    std::optional<Account> FindByPublisherIdentity(const std::string& identity);

    /// Gives the account an id and stores it, with its "User" and "UserMeta" documents.
    Account Create(Account account);
    void Save(const Account& account);
    /// Also changes the "User" document. The caller saves the account.
    void ChangeEmail(Account& account, const std::string& email);
    /// Also deletes every document of the user.
    void Delete(const Account& account);

    /// Gives the id of a new session. The caller saves the account.
    static std::string OpenSession(Account& account);
    static bool HasSession(const Account& account, const std::string& sessionId);
    /// Ends the sessions of other devices. The caller saves the account.
    void EndOtherSessions(Account& account);

    void MarkSignedIn(const std::string& id, const std::string& sessionId);
    /// Throws a Refusal unless that user has signed in.
    Account RequireSignedIn(const std::string& id);
    /// Also across restarts; empty when nobody ever has.
    std::string LastSignedIn();

private:
    std::string IdOf(const std::string& name);
    void SetName(const std::string& name, const std::string& id);

    DocumentDatabase& documents;
    std::mutex mutex;
    /// User id to the hash of the session.
    std::map<std::string, std::string> signedIn;
};

}  // namespace Nimbra::Backends::Local
