#include "platform/cloud/shared_writes.h"

#include <algorithm>
#include <ranges>

#include "platform/cloud/revision.h"
#include "platform/inbox.h"
#include "platform/random.h"

// What the writes of a shared document hold to:
//  1. Optimistic concurrency. A write holds only where the store still has the revision that it was worked out from,
//     as that revision was stored, and gives the document the next one. A revision that cannot be read is still a
//     known value: the write lands over it, counting it as 0, and the document goes on from revision 1.
//  2. Three-way merge. Where another writer has written since, this writer's changes (its copy against the document
//     that the copy reflects, the base) are laid over the store's document, attribute by attribute, by its kind: a
//     count by the amount that it moved, flags place by place over the longest string, a set by its members, a list
//     item by item, anything else by the copy's value. What this writer left alone stays as the others wrote it.
//  3. A floor for counts. A change that takes a count down, and that the merge would leave below 0, is refused as a
//     conflict and worked out again; the copy takes the store's count.
//  4. Idempotent retry. The document maps each writer to the id of its last write. A writer has one write of a
//     document in flight at a time, so a write whose answer was lost landed exactly where the writer's entry holds
//     its id, however many writes of others came since; then it is not made again.
//  5. Compare and swap. A write that rests on what it read (Refuse) is never merged: it lands over the revision that
//     its change was worked out from, or is refused, also where this writer's own write came between.
//  6. The writes of one document leave one at a time, in the order asked, so that no change is laid twice.
//  7. After a write the next one lays only what the copy changed since. A copy that takes the others' changes (Adopt)
//     reflects the stored document, and gets those changes merged with what it changed while its write was in
//     flight; one that takes nothing reflects what it wrote, so that it never writes back the others' old values.

namespace Nimbra::Platform::Cloud {

namespace {

using Kind = Value::Kind;

/// Beyond this many conflicts in a row a write gives up, as a failure that the player may retry.
constexpr int kMostAttempts = 32;

bool IsBookkeeping(const std::string& name) {
    return name == RevisionAttribute || name == SharedWrites::LastWritesAttribute ||
           name == SharedWrites::RecentWritesAttribute;
}

/// The same value, where a number may be written in other digits.
bool Same(const Value& one, const Value& other) {
    if (one.GetKind() == Kind::Number && other.GetKind() == Kind::Number) return one.AsDouble() == other.AsDouble();
    return one == other;
}

/// How an attribute is laid over another writer's value of it.
struct Rule {
    bool isCount = false;
    /// For a string of flags, the flags that the copy starts from.
    const std::string* flags = nullptr;
};

Rule RuleOf(const SharedWrites::Kinds& kinds, const std::string& name) {
    const auto flags = kinds.Flags.find(name);
    return {kinds.Counts.contains(name), flags == kinds.Flags.end() ? nullptr : &flags->second};
}

/// The copy's item where the copy changed it, else the store's.
std::vector<Value> ByPlace(const std::vector<Value>& base, const std::vector<Value>& mine,
                           const std::vector<Value>& theirs) {
    std::vector<Value> merged;
    for (size_t at = 0; at < std::max(mine.size(), theirs.size()); ++at) {
        const bool isMine = at < mine.size() && (at >= base.size() || !Same(base[at], mine[at]));
        merged.push_back(isMine || at >= theirs.size() ? mine[at] : theirs[at]);
    }
    return merged;
}

/// Over the longest of the three strings: a place that a string lacks holds the initial flag there.
std::string MergedFlags(const std::string& initial, const std::string& base, const std::string& mine,
                        const std::string& theirs) {
    const auto at = [&initial](const std::string& flags, size_t place) {
        return place < flags.size() ? flags[place] : place < initial.size() ? initial[place] : '0';
    };
    std::string merged;
    for (size_t place = 0; place < std::max({base.size(), mine.size(), theirs.size()}); ++place) {
        merged += at(mine, place) != at(base, place) ? at(mine, place) : at(theirs, place);
    }
    return merged;
}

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
bool IsText(const Value& value) { return value.GetKind() == Kind::String; }

/// The attribute after the copy's change of it, from `base` to `mine`, laid over the store's value. None where the
/// change takes a count below 0.
std::optional<Value> Merged(const Rule& rule, const Value& base, const Value& mine, const Value& theirs) {
    if (theirs.IsNull() || Same(base, theirs)) return mine;
    if (rule.isCount && mine.GetKind() == Kind::Number && mine.AsLong() && theirs.AsLong()) {
        const int64_t moved = *mine.AsLong() - base.AsLong().value_or(0);
        int64_t laid = 0;
        if (__builtin_add_overflow(*theirs.AsLong(), moved, &laid) || (moved < 0 && laid < 0)) return std::nullopt;
        return laid;
    }
    if (rule.flags && IsText(mine) && IsText(theirs) && (IsText(base) || base.IsNull())) {
        return MergedFlags(*rule.flags, base.AsString().value_or(""), *mine.AsString(), *theirs.AsString());
    }
    if ((IsSet(mine) || mine.IsNull()) && (IsSet(base) || base.IsNull()) && IsSet(theirs)) {
        return MergedSet(base, mine, theirs);
    }
    if (mine.GetKind() == Kind::List && theirs.GetKind() == Kind::List && !mine.Items().empty()) {
        return Value::List(ByPlace(base.Items(), mine.Items(), theirs.Items()));
    }
    return mine;
}

/// The store's document with the copy's changes laid over it. The counts that would go below 0 go into `tooLow`.
Document Laid(const SharedWrites::Kinds& kinds, const std::optional<Document>& reflected, const Document& mine,
              const Document& theirs, std::vector<std::string>& tooLow) {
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
        const std::optional<Value> merged = Merged(RuleOf(kinds, name), base, value, Attribute(theirs, name));
        if (!merged) tooLow.push_back(name);
        written[name] = merged.value_or(Attribute(theirs, name));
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

Document LastWrites(const Document& document) { return Attribute(document, SharedWrites::LastWritesAttribute).AsMap(); }

}  // namespace

SharedWrites::SharedWrites(std::shared_ptr<DocumentStore> store, Kinds kinds, std::string name)
    : store(std::move(store)), kinds(std::move(kinds)), writer(name.empty() ? Random::NewGuid() : std::move(name)) {}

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
    const Value read = entry.stored ? Attribute(*entry.stored, RevisionAttribute) : Value();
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
    if (job->onConflict == OnConflict::Refuse && Attribute(theirs, RevisionAttribute) != job->readRevision) {
        return Inbox::Post(Guard([this, name, job] { Finish(name, job, {"The document has changed", true}); }));
    }
    std::vector<std::string> tooLow;
    Document written = Laid(kinds, entry.reflected, job->mine, theirs, tooLow);
    if (!tooLow.empty()) return Inbox::Post(Guard([this, name, job, tooLow] { RefuseTooLow(name, job, tooLow); }));
    // Nothing to write: the answer comes on a later frame all the same.
    if (entry.stored && !Differs(written, theirs))
        return Inbox::Post(Guard([this, name, job] { Finish(name, job, {}); }));
    if (++job->attempts > kMostAttempts) return Finish(name, job, {"Other writers kept changing the document"});

    const std::string id = Random::NewGuid();
    Document lastWrites = LastWrites(theirs);
    lastWrites[writer] = id;
    written[RevisionAttribute] = NextRevision(theirs);
    written[LastWritesAttribute] = Value::Map(lastWrites);
    store->PutIf(job->key, written, AtRevisionOf(theirs), Guard([this, name, job, written, id](const Status& status) {
                     Answered(name, job, written, id, status);
                 }));
}

void SharedWrites::RefuseTooLow(const std::string& name, const std::shared_ptr<Job>& job,
                                const std::vector<std::string>& counts) {
    Entry& entry = entries[name];
    // The change is not made: the copy takes the store's counts, so that what it is worked out from is what is there.
    Document taken;
    for (const std::string& count : counts) {
        taken[count] = Attribute(entry.stored.value_or(Document{}), count);
        if (entry.reflected) (*entry.reflected)[count] = taken[count];
    }
    if (job->adopt) job->adopt(taken);
    Finish(name, job, {"The balance is too low for the change", true});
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
                   if (entry.uncertain && Attribute(LastWrites(*entry.stored), writer) == Value(entry.uncertain->id)) {
                       // The write whose answer was lost was made: the copy that it wrote is what the copy reflects.
                       entry.reflected = entry.uncertain->mine;
                       entry.uncertain.reset();
                       job->readRevision = Attribute(*entry.stored, RevisionAttribute);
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
                taken[attribute] = Same(written, current)
                                       ? value
                                       : Merged(RuleOf(kinds, attribute), written, current, value).value_or(value);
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
