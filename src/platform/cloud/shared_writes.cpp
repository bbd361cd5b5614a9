#include "platform/cloud/shared_writes.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "platform/cloud/revision.h"
#include "platform/inbox.h"
#include "platform/random.h"

namespace Nimbra::Platform::Cloud {

namespace {

using Kind = Value::Kind;

/// Beyond this many conflicts in a row a write gives up, as a failure that the player may retry.
constexpr int kMostAttempts = 32;

bool IsBookkeeping(const std::string& name) {
    return name == RevisionAttribute || name == SharedWrites::RecentWritesAttribute;
}

/// The same value, where a number may be written in other digits.
bool Same(const Value& one, const Value& other) {
    if (one.GetKind() == Kind::Number && other.GetKind() == Kind::Number) return one.AsDouble() == other.AsDouble();
    return one == other;
}

bool IsFlags(const Value& value) {
    const std::optional<std::string> text = value.GetKind() == Kind::String ? value.AsString() : std::nullopt;
    return text &&
           std::ranges::all_of(*text, [](char letter) { return (letter >= '0' && letter <= '9') || letter == '/'; });
}

/// The copy's item where the copy changed it, else the store's.
template <typename Item>
std::vector<Item> ByPlace(const std::vector<Item>& base, const std::vector<Item>& mine, const std::vector<Item>& theirs,
                          bool (*same)(const Item&, const Item&)) {
    std::vector<Item> merged;
    for (size_t at = 0; at < std::max(mine.size(), theirs.size()); ++at) {
        const bool isMine = at < mine.size() && (at >= base.size() || !same(base[at], mine[at]));
        merged.push_back(isMine || at >= theirs.size() ? mine[at] : theirs[at]);
    }
    return merged;
}

bool SameLetter(const char& one, const char& other) { return one == other; }
bool SameItem(const Value& one, const Value& other) { return Same(one, other); }

Value MergedSet(const Value& base, const Value& mine, const Value& theirs) {
    std::vector<Value> members = theirs.Items();
    const auto holds = [](const Value& set, const Value& item) {
        return std::ranges::find(set.Items(), item) != set.Items().end();
    };
    for (const Value& item : mine.Items()) {
        if (!holds(base, item) && !holds(theirs, item)) members.push_back(item);
    }
    std::erase_if(members, [&](const Value& item) { return holds(base, item) && !holds(mine, item); });
    const Kind kind = mine.IsNull() ? theirs.GetKind() : mine.GetKind();
    if (kind == Kind::StringSet) {
        std::set<std::string> texts;
        for (const Value& item : members) texts.insert(item.AsString().value_or(""));
        return Value::StringSet(texts);
    }
    std::set<int64_t> numbers;
    for (const Value& item : members) numbers.insert(item.AsLong().value_or(0));
    return Value::NumberSet(numbers);
}

bool IsSet(const Value& value) { return value.GetKind() == Kind::StringSet || value.GetKind() == Kind::NumberSet; }

/// The attribute after the copy's change of it, from `base` to `mine`, is laid over the store's value.
Value Merged(bool isCount, const Value& base, const Value& mine, const Value& theirs) {
    if (theirs.IsNull()) return mine;
    if (isCount && mine.AsLong() && theirs.AsLong() && mine.GetKind() == Kind::Number) {
        return *theirs.AsLong() + (*mine.AsLong() - base.AsLong().value_or(0));
    }
    if (IsFlags(base) && IsFlags(mine) && IsFlags(theirs)) {
        const std::string flags = *base.AsString(), mineFlags = *mine.AsString(), theirFlags = *theirs.AsString();
        if (flags.size() == mineFlags.size() && mineFlags.size() == theirFlags.size()) {
            const std::vector<char> merged =
                ByPlace<char>({flags.begin(), flags.end()}, {mineFlags.begin(), mineFlags.end()},
                              {theirFlags.begin(), theirFlags.end()}, SameLetter);
            return std::string(merged.begin(), merged.end());
        }
    }
    if ((IsSet(mine) || mine.IsNull()) && (IsSet(base) || base.IsNull()) && IsSet(theirs)) {
        return MergedSet(base, mine, theirs);
    }
    if (mine.GetKind() == Kind::List && theirs.GetKind() == Kind::List && !mine.Items().empty()) {
        return Value::List(ByPlace<Value>(base.Items(), mine.Items(), theirs.Items(), SameItem));
    }
    return mine;
}

/// The store's document with the copy's changes laid over it.
Document Laid(const std::set<std::string>& counts, const std::optional<Document>& reflected, const Document& mine,
              const Document& theirs) {
    Document written = theirs;
    for (const auto& [name, value] : mine) {
        if (IsBookkeeping(name)) continue;
        if (!reflected) {
            written[name] = value;
            continue;
        }
        const Value& base = Attribute(*reflected, name);
        if (Same(base, value)) {
            if (!theirs.contains(name)) written[name] = value;
            continue;
        }
        written[name] = Merged(counts.contains(name), base, value, Attribute(theirs, name));
    }
    return written;
}

bool Differs(const Document& one, const Document& other) {
    const auto differs = [](const Document& from, const Document& to) {
        return std::ranges::any_of(from, [&](const auto& attribute) {
            return !IsBookkeeping(attribute.first) && !Same(attribute.second, Attribute(to, attribute.first));
        });
    };
    return differs(one, other) || differs(other, one);
}

bool WroteLately(const Document& document, const std::string& id) {
    const std::vector<std::string> recent = Attribute(document, SharedWrites::RecentWritesAttribute).AsStrings();
    return std::ranges::find(recent, id) != recent.end();
}

}  // namespace

void SharedWrites::Read(const Key& key, const Document& document) {
    Entry& entry = entries[NameOf(key)];
    entry.stored = entry.reflected = document;
    ++entry.reads;
}

void SharedWrites::Took(const Key& key, const Document& attributes) {
    Entry& entry = entries[NameOf(key)];
    if (!entry.reflected) return;
    for (const auto& [name, value] : attributes) (*entry.reflected)[name] = value;
}

int64_t SharedWrites::LatestRevision(const Key& key) const {
    const auto found = entries.find(NameOf(key));
    return found == entries.end() || !found->second.stored ? 0 : RevisionOf(*found->second.stored);
}

void SharedWrites::Write(const Key& key, Snapshot snapshot, Adopt adopt, OnConflict onConflict, Done done) {
    const std::string name = NameOf(key);
    Entry& entry = entries[name];
    const int64_t read = RevisionOf(entry.stored.value_or(Document{}));
    entry.waiting.push_back(
        std::make_shared<Job>(Job{key, std::move(snapshot), std::move(adopt), onConflict, std::move(done), read}));
    if (!entry.busy) StartNext(name);
}

void SharedWrites::StartNext(const std::string& name) {
    Entry& entry = entries[name];
    entry.busy = !entry.waiting.empty();
    if (!entry.busy) return;
    const std::shared_ptr<Job> job = entry.waiting.front();
    entry.waiting.pop_front();
    job->mine = job->snapshot();
    job->readsBefore = entry.reads;
    Try(name, job);
}

void SharedWrites::Try(const std::string& name, const std::shared_ptr<Job>& job) {
    const Entry& entry = entries[name];
    const Document theirs = entry.stored.value_or(Document{});
    // A change worked out from a read holds only over that read: this device's own writes count too.
    if (job->onConflict == OnConflict::Refuse && RevisionOf(theirs) != job->readRevision) {
        return Inbox::Post(Guard([this, name, job] { Finish(name, job, {"The document has changed", true}); }));
    }
    Document written = Laid(counts, entry.reflected, job->mine, theirs);
    // Nothing to write: the answer comes on a later frame all the same.
    if (entry.stored && !Differs(written, theirs))
        return Inbox::Post(Guard([this, name, job] { Finish(name, job, {}); }));
    if (++job->attempts > kMostAttempts) return Finish(name, job, {"Other writers kept changing the document"});

    const int64_t revision = RevisionOf(theirs);
    const std::string id = Random::NewGuid();
    std::vector<std::string> recent = Attribute(theirs, RecentWritesAttribute).AsStrings();
    recent.push_back(id);
    if (recent.size() > RecentWritesKept) recent.erase(recent.begin(), recent.end() - RecentWritesKept);
    written[RevisionAttribute] = revision + 1;
    written[RecentWritesAttribute] = Value::ListOf(recent);
    store->PutIf(job->key, written, AtRevision(revision), Guard([this, name, job, written, id](const Status& status) {
                     Answered(name, job, written, id, status);
                 }));
}

void SharedWrites::Answered(const std::string& name, const std::shared_ptr<Job>& job, const Document& written,
                            const std::string& id, const Status& status) {
    Entry& entry = entries[name];
    if (status.Ok()) {
        entry.stored = written;
        entry.uncertain.reset();
        return Finish(name, job, status);
    }
    if (status.Conflict) return ReadAfterConflict(name, job, status);
    entry.uncertain = Uncertain{id, job->mine};
    Finish(name, job, status);
}

void SharedWrites::ReadAfterConflict(const std::string& name, const std::shared_ptr<Job>& job, const Status& conflict) {
    store->Get(job->key, Guard([this, name, job, conflict](const DocumentStore::Found& found) {
                   if (!found.Ok()) return Finish(name, job, found);
                   Entry& entry = entries[name];
                   entry.stored = found.Value.value_or(Document{});
                   bool isOwn = false;
                   if (entry.uncertain && WroteLately(*entry.stored, entry.uncertain->id)) {
                       // The write whose answer was lost was made: the copy that it wrote is what the copy reflects.
                       entry.reflected = entry.uncertain->mine;
                       entry.uncertain.reset();
                       job->readRevision = RevisionOf(*entry.stored);
                       isOwn = true;
                   }
                   if (job->onConflict == OnConflict::Refuse && !isOwn) return Finish(name, job, conflict);
                   Try(name, job);
               }));
}

void SharedWrites::Finish(const std::string& name, const std::shared_ptr<Job>& job, const Status& status) {
    Entry& entry = entries[name];
    // A read meanwhile has set the copy to what it read, which is what the copy reflects now.
    if (status.Ok() && entry.stored && entry.reads == job->readsBefore) {
        if (job->adopt) {
            // What the others changed meets what the copy changed since the write started.
            const Document now = job->snapshot();
            Document taken;
            for (const auto& [attribute, value] : *entry.stored) {
                const Value& written = Attribute(job->mine, attribute);
                const Value& current = Attribute(now, attribute);
                if (IsBookkeeping(attribute) || Same(written, value)) continue;
                taken[attribute] =
                    Same(written, current) ? value : Merged(counts.contains(attribute), written, current, value);
            }
            if (!taken.empty()) job->adopt(taken);
            entry.reflected = entry.stored;
        } else {
            entry.reflected = job->mine;
        }
    }
    if (job->done) job->done(status);
    StartNext(name);
}

}  // namespace Nimbra::Platform::Cloud
