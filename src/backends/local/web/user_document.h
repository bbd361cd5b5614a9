#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "backends/local/document_database.h"
#include "platform/json.h"

namespace Nimbra::Backends::Local {

/// A user's "User" document, read afresh for one request. Attributes that the server does not know are carried along.
class UserDocument {
public:
    static constexpr int JoiningGift = 30;
    static constexpr char Hourglasses[] = "Hourglass";
    static constexpr char Hearts[] = "LTH";
    /// The member of a reply that gives the revision of the write that it reports.
    static constexpr char RevisionField[] = "revision";

    /// Stores the "User" and "UserMeta" documents of a new account.
    static void Create(DocumentDatabase& documents, const std::string& id, const std::string& email);

    /// Throws a Refusal when there is no such document.
    UserDocument(DocumentDatabase& documents, const std::string& id);

    const std::string& Id() const { return id; }
    int Number(const std::string& name) const;
    bool Truth(const std::string& name) const;
    /// A string of flags, filled up to the length of a new user's.
    std::string Flags(const std::string& name) const;
    void Set(const std::string& name, Platform::Cloud::Value value);
    /// Puts back the value of a new user.
    void Reset(const std::string& name);
    /// Changes a balance; false, with nothing changed, when that would overdraw or overflow it.
    bool Add(const std::string& name, int64_t change);

    /// The named attributes as plain JSON.
    Platform::Json Report(const std::vector<std::string>& names) const;
    /// The same report with the values that the attributes have now; members that are none stay as they are.
    Platform::Json Refreshed(const Platform::Json& report) const;
    /// The reply to a request that changed the document: the report of `names` as its result, and the revision that
    /// the document has now, so that a game which has read a later one since takes nothing from it.
    Platform::Json ResultReply(const std::vector<std::string>& names) const;
    int64_t Revision() const;
    /// Writes the document over the revision that it was read at. Where another writer has written since, throws
    /// DocumentDatabase::Conflict: the web server then runs the request again from a new read. A write to a store
    /// kept elsewhere whose answer was lost was made where the document read back holds it. While the document is
    /// held, this only notes that it is to be written.
    void Save();
    /// From now on Save waits for Release, so that a request's answer can go with its write (see AnsweredRequests).
    void Hold() { isHeld = true; }
    /// Makes the write that Save asked for while the document was held, if it did; false when it asked for none.
    bool Release();

    /// Where the document is kept elsewhere, as in the cloud, so that its write is not part of the request's
    /// transaction.
    bool IsKeptElsewhere() const;
    const Platform::Cloud::Value& Stored(const std::string& name) const;

private:
    /// Whether the store holds the write of the document as read and changed, which it then reflects.
    bool IsStored();

    DocumentDatabase& documents;
    std::string id;
    DocumentDatabase::Document attributes;
    bool isHeld = false;
    bool isDue = false;
};

}  // namespace Nimbra::Backends::Local
