/*
 * Looks into the local services and disturbs them: documents, requests, faults, events and
 * bundles. Commands reach the services through Local, which first waits for pending work, so they
 * see a settled state. Checks on documents and on an expected request let the game run for a few
 * seconds until they hold. Values pass through a small notation, read by ReadValue and written by
 * Show, in which $user stands for the account that signed in last. Faults set by Fail or GoOffline
 * outlast their command, and Heal takes them back.
 */
#include <algorithm>

#include "app/services.h"
#include "backends/local/local_services.h"
#include "backends/local/web/service.h"
#include "drive/command.h"
#include "platform/codec.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/inbox.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace Nimbra::Drive {

using namespace Backends::Local;
using namespace Platform;
using Cloud::Value;

namespace {

/// How long a check lets the game run for a save or a request that is on its way.
constexpr double kGraceSeconds = 5;
constexpr double kRequestSeconds = 60;
constexpr char kPlatform[] = "Android";
constexpr int kWriteAttempts = 8;

/// Requests that the game has sent already are answered first, so that a command never races with them.
LocalServices& Local() {
    LocalServices* services = App::Services::Local();
    // Web relies on this check when it dereferences the web service.
    if (!services || !services->WebService()) throw Failure("this needs the local services");
    Inbox::WaitForWork(kRequestSeconds);
    return *services;
}

Service& Web() { return *Local().WebService(); }

// Needs the services even for a text without $user. Before anyone has signed in, $user becomes an
// empty text, which SetDocument checks for.
std::string WithUser(const std::string& text) { return Text::Replace(text, "$user", Web().accounts.LastSignedIn()); }

/// As a journey writes it: 5, true, a text, or [1,2] for a list or a set.
std::string Show(const Value& value) {
    // A text comes out without quotes, so the text true and the truth value true look the same to
    // a check.
    if (value.IsNull()) return "null";
    if (const auto truth = value.AsBool()) return *truth ? "true" : "false";
    if (const auto text = value.AsString()) return *text;
    std::vector<std::string> items;
    for (const Value& item : value.Items()) items.push_back(Show(item));
    return "[" + Text::Join(",", items) + "]";
}

/// A word in quotes is a text, and so is any word that replaces a text; {a,b} is a set of texts.
Value ReadValue(const std::string& word, const Value& replaced = {}) {
    // Comes before the test for a replaced text, so null clears an attribute that held one.
    if (word == "null") return {};
    // An attribute that holds a text keeps its kind: 5 written over a text is stored as the text
    // 5, over a number as a number.
    if (word.starts_with('"') || replaced.GetKind() == Value::Kind::String) return WithUser(Arguments::Unquote(word));
    if (word.starts_with('[') || word.starts_with('{')) {
        std::vector<Value> items;
        std::set<std::string> texts;
        // Cuts off the brackets first, so [1,2] is split as 1,2. List items are read by their own
        // look: [1,"2"] holds a number and a text. In a set they stay texts, and duplicates fall
        // together.
        for (const std::string& item : Arguments::Split(word.substr(1, word.size() - 2), ',')) {
            items.push_back(ReadValue(item));
            texts.insert(Arguments::Unquote(item));
        }
        return word.starts_with('[') ? Value::List(items) : Value::StringSet(texts);
    }
    if (const auto truth = Text::ParseBool(word)) return *truth;
    // A leading zero marks digits that are a text: 0110 stays as it is, while 0 and 0.5 become
    // numbers.
    const bool looksLikeFlags = word.size() > 1 && word[0] == '0' && word[1] != '.';
    return Text::ParseDouble(word) && !looksLikeFlags ? Value::Number(word) : Value(WithUser(word));
}

std::optional<Cloud::Document> Stored(const Arguments& words) {
    return Local().Data().documents.Get(words.Text(0), WithUser(words.Text(1)));
}

void ExpectDocument(Driver& driver, const Arguments& words) {
    std::string found;
    const auto matches = [&] {
        // Read anew on each round. found lives outside the lambda so that the failure can say what
        // was there last.
        const auto document = Stored(words);
        found = document ? "it is " + Show(Cloud::Attribute(*document, words.Text(2))) : "there is no such document";
        return found == "it is " + WithUser(words.Text(3));
    };
    if (!driver.RunUntil(matches, kGraceSeconds)) throw Failure("{}", found);
}

void ExpectNoDocument(Driver& driver, const Arguments& words) {
    if (!driver.RunUntil([&] { return !Stored(words); }, kGraceSeconds)) throw Failure("the document is there");
}

void SetDocument(Driver&, const Arguments& words) {
    // Tables whose key attribute is not called ID; a new document gets its key under the name
    // given here.
    static const std::map<std::string, std::string> kOtherKeys{
        {"SaveState", "S_ID"}, {"LifeTimeChat", "SID"}, {"LifeTimePhone", "SID"}};
    const std::string table = words.Text(0);
    const std::string key = WithUser(words.Text(1));
    if (key.empty()) throw Failure("nobody has signed in");
    // As another device writes: over the revision that it read, which it raises, and from a new read where the game
    // has written meanwhile (on the local store its writes wait for the transaction).
    DocumentDatabase& documents = Local().Data().documents;
    // A conflict starts the whole read and write again, and the eighth in a row gives up. Success
    // leaves the loop through the return.
    for (int attempt = 1;; ++attempt) {
        try {
            return documents.Transaction([&] {
                Cloud::Document document =
                    documents.Get(table, key)
                        .value_or(Cloud::Document{{kOtherKeys.contains(table) ? kOtherKeys.at(table) : "ID", key}});
                Value& attribute = document[words.Text(2)];
                // The old value goes in too, since it decides whether the new word is taken as a
                // text.
                attribute = ReadValue(words.Raw(3), attribute);
                documents.PutRevised(table, key, document);
            });
        } catch (const DocumentDatabase::Conflict&) {
            if (attempt == kWriteAttempts) throw Failure("the game kept writing the document");
        }
    }
}

/// A field that travels as Base64 may be given as its plain text.
bool HasField(const RequestLog::Entry& request, const std::string& word) {
    // Splits at the first equals sign, so memo=a=b asks for the value a=b.
    const size_t equals = word.find('=');
    if (equals == word.npos) throw Failure("{} is not FIELD=VALUE", word);
    const std::string wanted = WithUser(Arguments::Unquote(word.substr(equals + 1)));
    return std::ranges::any_of(request.Fields, [&](const auto& field) {
        return field.first == word.substr(0, equals) &&
               (field.second == wanted || field.second == Codec::ToBase64(wanted));
    });
}

/// The requests so far to a path or below it, that have every FIELD=VALUE which follows it.
std::vector<RequestLog::Entry> Requests(const Arguments& words, size_t wordCount) {
    // Works on a copy, so sorting out entries leaves the log as it is. A request has to match each
    // of the words after the path to stay.
    std::vector<RequestLog::Entry> requests = Local().Requests().Entries();
    const std::string path = WithUser(words.Text(0));
    std::erase_if(requests, [&](const auto& request) { return !IsAtOrBelow(request.Path, path); });
    for (size_t index = 1; index < wordCount; ++index) {
        std::erase_if(requests, [&](const auto& request) { return !HasField(request, words.Raw(index)); });
    }
    return requests;
}

void ExpectRequest(Driver& driver, const Arguments& words) {
    if (driver.RunUntil([&] { return !Requests(words, words.Count()).empty(); }, kGraceSeconds)) return;
    std::string seen;
    // Asks again with the path alone, to show what did come and how its fields differ.
    for (const auto& request : Requests(words, 1))
        seen += "\n  " + request.Path + " " + Http::EncodeForm(request.Fields);
    throw Failure("no such request came; at that path:{}", seen.empty() ? " none" : seen);
}

void ExpectNoRequest(Driver&, const Arguments& words) {
    // Judges the log as it stands and does not run the game on; Local has waited for requests
    // already sent.
    if (const size_t count = Requests(words, words.Count()).size()) throw Failure("{} such requests came", count);
}

Faults::Fault ReadFault(const std::string& how) {
    using Kind = Faults::Fault::Kind;
    if (how == "drop") return {Kind::Drop};
    if (how == "garbage") return {Kind::Garbage};
    if (how == "trickle") return {Kind::Trickle};
    if (how == "huge") return {Kind::Huge};
    // Tried after the named kinds: 503 becomes a status fault with that number, and a word that is
    // no number is refused.
    if (const auto status = Text::ParseInt(how)) return {Kind::Status, *status};
    throw Failure("{} is not a status, drop, garbage, trickle or huge", how);
}

/// The services' own folder stands for another machine, so its writes are spared.
void WatchDisk() {
    constexpr int kForbidden = 403;
    Files::SetWriteHook([spared = Local().Folder().string()](const Files::Path& file) {
        // Runs at each later write, so it asks App::Services directly: Local would wait for work
        // and could throw in the middle of a write.
        LocalServices* services = IsAtOrBelow(file.string(), spared) ? nullptr : App::Services::Local();
        const auto fault = services ? services->Data().faults.Take(Faults::Disk) : std::nullopt;
        if (!fault) return Files::Error::None;
        // With 403 the write is denied; another fault, be it 500 or drop, reads as a full disk.
        return fault->Status == kForbidden ? Files::Error::AccessDenied : Files::Error::DiskFull;
    });
}

void Fail(Driver& driver, const Arguments& words) {
    const std::string what = WithUser(words.Text(0));
    if (what == "browser") {
        driver.Desktop().opensUrls = false;
        return;
    }
    // Checked before the hook or a fault is set, so a misspelt target changes nothing.
    if (what != Faults::Documents && what != Faults::Objects && what != Faults::Disk && !what.starts_with('/')) {
        throw Failure("{} is not a path, documents, objects, disk or browser", what);
    }
    if (what == Faults::Disk) WatchDisk();
    const auto times = words.Count() > 2 ? std::optional(static_cast<int>(words.Number(2))) : std::nullopt;
    Local().Data().faults.Add(what, ReadFault(words.Text(1)), times);
}

void GoOffline(Driver&, const Arguments&) {
    // The slash is the root of the service's paths, and the two stores are named beside it. The
    // disk is left out, as it needs no network.
    for (const char* target : {"/", Faults::Documents, Faults::Objects}) Local().Data().faults.Add(target, {});
    Device::SetOffline(true);
}

void Heal(Driver& driver, const Arguments&) {
    driver.Desktop().opensUrls = true;
    // The hook from WatchDisk stays in place, and lets writes pass when it finds no fault to take.
    Local().Data().faults.Heal();
    Device::SetOffline(false);
}

void WriteEvents(const Json& events) {
    if (!Files::Write(Web().OwnEventsFile(), JsonText(events))) throw Failure("cannot write the events file");
}

Json ReadEvents(const Files::Path& file) {
    // A missing file reads as an empty text, which is no JSON, so it ends in the same failure as a
    // broken one.
    const std::optional<Json> events = ParseJson(Files::Read(file).value_or(""));
    if (!events || !events->is_object()) throw Failure("{} cannot be read as a JSON object", file.string());
    return *events;
}

void ReplaceEvents(Driver&, const Arguments& words) {
    // The new file is parsed before the write, so a broken one leaves the present events as they
    // are.
    WriteEvents(ReadEvents(Paths::Share() / "journeys" / words.Text(0)));
}

void Announce(Driver&, const Arguments& words) {
    std::string text;
    // Puts the remaining words together again, as JSON may hold blanks: {"a": 1} arrives as two
    // words.
    for (size_t index = 1; index < words.Count(); ++index) text += words.Raw(index) + " ";
    const std::optional<Json> value = ParseJson(text);
    if (!value) throw Failure("the value is not JSON");
    // Starts from the present events, so the other names are kept and just this one is added or
    // replaced.
    Json events = ReadEvents(Web().EventsFile());
    events[words.Text(0)] = *value;
    WriteEvents(events);
}

void MakeBundleStale(Driver&, const Arguments& words) {
    if (!Web().content.Renew(kPlatform, words.Text(0))) throw Failure("the server has no such bundle");
}

void MakeBundleShort(Driver&, const Arguments& words) {
    const Files::Path file = Device::PersistentDataPath() / "asset-bundles" / (words.Text(0) + ".m");
    const std::optional<std::string> bytes = Files::Read(file);
    // Keeps the first half, 500 of 1001 bytes, so the file is there but incomplete.
    if (!bytes || !Files::Write(file, bytes->substr(0, bytes->size() / 2)))
        throw Failure("the device has no such bundle");
}

const Command kCommands[] = {
    {"expect doc", ExpectDocument},
    {"expect no-doc", ExpectNoDocument},
    {"set doc", SetDocument},
    {"expect request", ExpectRequest},
    {"expect no-request", ExpectNoRequest},
    {"forget requests", [](Driver&, const Arguments&) { Local().Requests().Clear(); }},
    {"fail", Fail},
    {"offline", GoOffline},
    {"heal", Heal},
    {"events", ReplaceEvents},
    {"announce", Announce},
    {"bundle stale", MakeBundleStale},
    {"bundle short", MakeBundleShort},
};

}  // namespace

}  // namespace Nimbra::Drive
