/*
 * Holds one user's attributes in memory between a read and a revision-checked write. Changes stay
 * in memory until Save, or until Release when the document is held. The values of a new user also
 * serve as the schema: their kinds and lengths decide how stored attributes are reported.
 */
#include "backends/local/web/user_document.h"

#include "backends/local/web/form.h"
#include "platform/cloud/revision.h"

namespace Nimbra::Backends::Local {

using Platform::Json;
using namespace Platform::Cloud;

namespace {

constexpr char kUsers[] = "User";

// Built once and shared. The kind of each value decides how Report reads the attribute, and the
// length of a string how far Flags fills it, so changing a default also changes the reports of
// existing users.
const Document& NewUser() {
    static const Document user{
        {"Name", ""},
        {"TZ", ""},
        {"Hourglass", UserDocument::JoiningGift},
        {"LTH", 0},
        {"SSPurchased", 0},
        {"SST", ""},
        {"ASS", false},
        {"ABS", false},
        {"DS", false},
        {"AS", false},
        {"AsSorel", false},
        {"RC", "0000000"},
        {"NRC", "0000000"},
        {"BRC", "000/00000/00000/00000/00000/00000/00000/00000"},
        {"S1E", "0000000"},
        {"S2E", "0000000"},
        {"AE", "00000"},
        {"AE_VD", "00000"},
        {"CT", "00000"},
        {"CT_COUNT", "0/0/0/0/0/0"},
        {"SPECIAL", "0000000"},
        {"SP_CC", "00000000"},
        {"SP_FC", "000"},
        {"IVREL_AFTER_ENDING", "0000000000"},
        {"DALTORVANE_DLC_ENDING", "0000000"},
        {"BEHINDSTORY", "00000000"},
        {"AE_V_E_B", "00000000"},
        {"AE_V_C_J", "000000"},
        {"AE_V_C_F", "000000"},
        {"AE_V_S_G", "000000/000000/0/0"},
        {"SEASONAL_BUY", "000000000000000"},
    };
    return user;
}

}  // namespace

void UserDocument::Create(DocumentDatabase& documents, const std::string& id, const std::string& email) {
    Document user = NewUser();
    user["ID"] = id;
    user["Email"] = email;
    documents.Put(kUsers, id, user);
    documents.Put("UserMeta", id, {{"ID", id}, {"MXE", 0}, {"APC", false}});
}

UserDocument::UserDocument(DocumentDatabase& documents, const std::string& id) : documents(documents), id(id) {
    std::optional<Document> stored = documents.Get(kUsers, id);
    if (!stored) throw Refusal(Refusal::Forbidden, "There is no such user");
    attributes = std::move(*stored);
}

// What cannot be read as a number gives 0, not the new user's value: a document without
// "Hourglass" has 0, not 30.
int UserDocument::Number(const std::string& name) const { return Attribute(attributes, name).AsInt().value_or(0); }
bool UserDocument::Truth(const std::string& name) const { return Attribute(attributes, name) == true; }

std::string UserDocument::Flags(const std::string& name) const {
    std::string flags = Attribute(attributes, name).AsString().value_or("");
    const std::string initial = Attribute(NewUser(), name).AsString().value_or("");
    // Stored "110" against an initial "0000000" gives "1100000". A longer stored string is kept
    // whole; the minimum keeps the start position within the initial string, as append throws
    // beyond its end.
    return flags.append(initial, std::min(flags.size(), initial.size()));
}

void UserDocument::Set(const std::string& name, Value value) { attributes[name] = std::move(value); }
// Throws for a name that a new user does not have.
void UserDocument::Reset(const std::string& name) { Set(name, NewUser().at(name)); }

bool UserDocument::Add(const std::string& name, int64_t change) {
    const int64_t balance = Number(name) + change;
    // Spending 30 from 20 is refused, but a credit is accepted even if the balance stays below
    // zero. The upper limit keeps the balance readable by Number, which gives an int.
    if ((change < 0 && balance < 0) || balance > INT32_MAX) return false;
    Set(name, balance);
    return true;
}

Json UserDocument::Report(const std::vector<std::string>& names) const {
    Json report = Json::object();
    for (const std::string& name : names) {
        // The names must be a new user's; any other throws.
        const Value::Kind kind = NewUser().at(name).GetKind();
        report[name] = kind == Value::Kind::Bool     ? Json(Truth(name))
                       : kind == Value::Kind::Number ? Json(Number(name))
                                                     : Json(Flags(name));
    }
    return report;
}

Json UserDocument::Refreshed(const Json& report) const {
    Json refreshed = report;
    for (auto& [name, value] : refreshed.items()) {
        // Checked first because Report throws on unknown names, and a reply may hold members that
        // are not attributes.
        if (NewUser().contains(name)) value = Report({name})[name];
    }
    return refreshed;
}

Json UserDocument::ResultReply(const std::vector<std::string>& names) const {
    // A held Save leaves the revision as it was read, so a reply built before Release gives the
    // old one.
    return {{"code", 1}, {"result", Platform::JsonText(Report(names))}, {RevisionField, Revision()}};
}

int64_t UserDocument::Revision() const { return RevisionOf(attributes); }

void UserDocument::Save() {
    if (isHeld) {
        isDue = true;
        return;
    }
    try {
        documents.PutRevised(kUsers, id, attributes);
    } catch (const DocumentDatabase::Conflict&) {
        // Caught ahead of the other failures so that a conflict reaches the web server, which then
        // runs the request again, and is not examined as a lost answer.
        throw;
    } catch (const std::runtime_error&) {
        // A write to a store elsewhere may have been made with only its answer lost on the way: it was where the
        // store holds what it wrote, at the revision that it gave.
        if (!IsKeptElsewhere() || !IsStored()) throw;
    }
}

bool UserDocument::IsStored() {
    const std::optional<Document> stored = documents.Get(kUsers, id);
    // Read at revision 7, this write would be stored as 8. Finding 7 means that it never arrived,
    // and 9 that others have written, so neither proves it.
    if (!stored || RevisionOf(*stored) != Revision() + 1) return false;
    for (const auto& [name, value] : attributes) {
        // The revision alone could be another writer's, so the values must match too. The revision
        // attribute is left out, as it differs by design.
        if (name != RevisionAttribute && Attribute(*stored, name) != value) return false;
    }
    // Takes over the new revision, so that a further Save writes over 8 and not over 7.
    attributes = *stored;
    return true;
}

bool UserDocument::Release() {
    // Cleared before Save, which would otherwise only note the write again. The exchange below
    // clears the note, so a second Release writes nothing.
    isHeld = false;
    if (!std::exchange(isDue, false)) return false;
    Save();
    return true;
}

bool UserDocument::IsKeptElsewhere() const { return documents.IsKeptElsewhere(kUsers); }

// The value as it stands, without the filling up or defaults of the other readers.
const Value& UserDocument::Stored(const std::string& name) const { return Attribute(attributes, name); }

}  // namespace Nimbra::Backends::Local
