#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/cloud/document_store.h"
#include "platform/cloud/value.h"
#include "platform/owner.h"

namespace Nimbra::Platform::Cloud {

/// Writes the documents that more than one writer changes, such as the devices of one player and a web service.
///
/// A write is made only over the revision of the document that it was worked out from, and raises it. Where another
/// writer has written since, the store's document is read again and this writer's own changes are laid over it
/// afresh. This device's changes are what its copy holds that differs from the document that the copy reflects (the
/// one that it read, or that it last wrote): a count such as a balance changes by as much as the copy's did, a string
/// of flags at the places where the copy's differs, a list item by item, a set by the members that the copy added or
/// took away, and anything else to the copy's value. Which attributes are counts and which are flags is the writer's
/// to say. A copy that never read its document is written whole.
///
/// The writes of one document run one after another, in the order that they were asked for. A write whose answer
/// was lost may have been made: the document holds the id of each writer's last write, so that this writer's next
/// write of it finds out, and does not make the same change twice.
class SharedWrites : public Owner {
public:
    using Key = DocumentKey;
    using Done = Callback<const Status&>;
    /// The copy as a document, as it is when its write starts.
    using Snapshot = std::function<Document()>;
    /// Takes into the copy the attributes that other writers changed, worked out with the copy's own changes.
    using Adopt = std::function<void(const Document&)>;

    enum class OnConflict {
        /// Reads the document again and lays the copy's changes over it.
        Merge,
        /// Writes nothing, and the status is a Conflict: the caller works its change out afresh from a new read.
        Refuse,
    };

    /// What the attributes of the documents hold, where it is more than a value that a writer sets.
    struct Kinds {
        /// Attributes that hold a count, which writers add to or take from rather than set.
        std::set<std::string> Counts;
        /// Attributes that hold a string of flags, a digit a place, each with the flags that the writer's own copy
        /// starts from: a place that a string lacks holds the flag there, or '0' beyond.
        std::map<std::string, std::string> Flags;
    };

    /// The attribute that maps each writer to the id of its last write of the document.
    static constexpr char LastWritesAttribute[] = "LastWrites";
    /// Where writers before `LastWrites` kept the ids of the last few writes, oldest first. It is left as it is.
    static constexpr char RecentWritesAttribute[] = "RecentWrites";

    /// `writer` names this writer to the others for good, such as a device; an empty one takes a name of its own.
    SharedWrites(std::shared_ptr<DocumentStore> store, Kinds kinds, std::string writer = {});

    /// The copy now reflects `document`, as read from the store.
    void Read(const Key& key, const Document& document);
    /// These attributes of the copy hold what the store holds, as another writer has told.
    void Took(const Key& key, const Document& attributes);
    /// The latest revision of the document known to be stored, by a read or a write of this copy; 0 for none.
    int64_t LatestRevision(const Key& key) const;
    /// `adopt` may be empty, for a copy that takes nothing of the others' changes.
    void Write(const Key& key, Snapshot snapshot, Adopt adopt, OnConflict onConflict, Done done);

private:
    struct Job {
        Key key;
        Snapshot snapshot;
        Adopt adopt;
        OnConflict onConflict;
        Done done;
        /// The revision that the copy had read when the write was asked for, as it was stored.
        Value readRevision;
        /// The copy as it was when the write started.
        Document mine;
        /// The reads of the document so far, when the write started.
        int readsBefore = 0;
        int attempts = 0;
    };

    /// A write whose answer was lost, and the copy that it wrote.
    struct Uncertain {
        std::string id;
        Document mine;
    };

    struct Entry {
        /// The latest document known to be stored, which gives the revision of the next write.
        std::optional<Document> stored;
        /// What the copy reflects; none while it has read nothing.
        std::optional<Document> reflected;
        std::optional<Uncertain> uncertain;
        /// How often the copy has read the document.
        int reads = 0;
        bool busy = false;
        std::deque<std::shared_ptr<Job>> waiting;
    };

    static std::string NameOf(const Key& key) { return key.Table + '\n' + key.Text; }

    void StartNext(const std::string& name);
    void Try(const std::string& name, const std::shared_ptr<Job>& job);
    void RefuseTooLow(const std::string& name, const std::shared_ptr<Job>& job, const std::vector<std::string>& counts);
    void Answered(const std::string& name, const std::shared_ptr<Job>& job, const Document& written,
                  const std::string& id, const Status& status);
    void ReadAfterConflict(const std::string& name, const std::shared_ptr<Job>& job, const Status& conflict);
    void Finish(const std::string& name, const std::shared_ptr<Job>& job, const Status& status);

    std::shared_ptr<DocumentStore> store;
    const Kinds kinds;
    const std::string writer;
    std::map<std::string, Entry> entries;
};

}  // namespace Nimbra::Platform::Cloud
