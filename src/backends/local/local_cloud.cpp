/*
 * Offers the cloud's document, object and identity interfaces on top of the local Stores. A store
 * hands each call to its Channel, which runs it on the worker of the Stores and posts the answer
 * to the inbox for the callback. Pools, stores and channels hold the Stores weakly, so they do not
 * keep them open, and a call made after they are gone is answered with an error. Work reports a
 * failure by throwing std::runtime_error, which the Channel turns into the answer's Error.
 */
#include "backends/local/local_cloud.h"

#include <fmt/format.h>

#include <stdexcept>

#include "backends/local/stores.h"
#include "platform/inbox.h"

namespace Nimbra::Backends::Local {

using namespace Platform;
using namespace Platform::Cloud;

namespace {

/// Runs the calls of one store on the worker, and answers them through the inbox.
class Channel {
public:
    Channel(std::weak_ptr<Stores> stores, const char* faultTarget)
        : stores(std::move(stores)), faultTarget(faultTarget) {}

    /// `work` takes the stores and the answer to fill in.
    template <typename Answer, typename Work>
    void Call(Callback<const Answer&> done, Work work) const {
        const std::shared_ptr<Stores> open = stores.lock();
        if (!open) return Inbox::Post([done] { done(Answer{Status{"The store is closed"}}); });
        // The fault is taken here, on the caller's thread, so counted faults are used up in the
        // order of the calls and not when the worker gets to them. The job holds a plain reference
        // to the Stores and must not run once they are gone.
        open->worker.Add([&stores = *open, fault = open->faults.Take(faultTarget), done = std::move(done),
                          work = std::move(work), inFlight = Inbox::Work()]() mutable {
            Answer answer;
            try {
                // A fault takes the place of the work, so a write that meets one changes nothing
                // in the store.
                fault ? Spoil(answer, *fault) : work(stores, answer);
            } catch (const std::runtime_error& failure) {
                answer.Error = failure.what();
            }
            // The exchange leaves the job's own callback reset, so that what it holds travels with
            // the posted answer instead of staying behind in the job.
            Inbox::Post([done = std::exchange(done, {}), answer = std::move(answer)] { done(answer); });
        });
    }

private:
    template <typename Answer>
    static void Spoil(Answer& answer, Faults::Fault fault) {
        using Kind = Faults::Fault::Kind;
        // Only an object's bytes can be garbled, and that answer looks like a success, as no Error
        // is set. For other answers Garbage ends in the error below, as Drop does; a Status fault
        // of 503 reads "The store answered 503".
        if constexpr (std::is_same_v<Answer, ObjectStore::Bytes>) {
            if (fault.How == Kind::Garbage) {
                answer.Value = Faults::Garbage;
                return;
            }
        }
        answer.Error =
            fault.How == Kind::Status ? fmt::format("The store answered {}", fault.Status) : "The store gave no answer";
    }

    std::weak_ptr<Stores> stores;
    const char* faultTarget;
};

class LocalDocuments : public DocumentStore {
public:
    explicit LocalDocuments(std::weak_ptr<Stores> stores) : channel(std::move(stores), Faults::Documents) {}

    void Put(const DocumentKey& key, Document document, Callback<const Status&> done) override {
        // The key becomes part of the document, over any value the caller gave that attribute, so
        // that Get returns it with the rest.
        document[key.Attribute] = key.Text;
        channel.Call(std::move(done), [key, document = std::move(document)](Stores& stores, Status&) {
            stores.documents.Put(key.Table, TextOf(key), document);
        });
    }

    void PutIf(const DocumentKey& key, Document document, Document expected, Callback<const Status&> done) override {
        document[key.Attribute] = key.Text;
        channel.Call(std::move(done), [key, document = std::move(document), expected = std::move(expected)](
                                          Stores& stores, Status& status) {
            // A Conflict is a std::runtime_error too. Left to the Channel it would arrive as an
            // ordinary failure, without the flag that tells the caller of a changed document.
            try {
                stores.documents.PutIf(key.Table, TextOf(key), document, expected);
            } catch (const DocumentDatabase::Conflict& conflict) {
                status.Conflict = true;
                status.Error = conflict.what();
            }
        });
    }

    void Get(const DocumentKey& key, Callback<const Found&> done) override {
        channel.Call(std::move(done), [key](Stores& stores, Found& found) {
            found.Value = stores.documents.Get(key.Table, TextOf(key));
        });
    }

    // A table and key lead to one row at most, so a query finds just what Get does.
    void Query(const DocumentKey& key, Callback<const Found&> done) override { Get(key, std::move(done)); }

    void Delete(const DocumentKey& key, Callback<const Status&> done) override {
        channel.Call(std::move(done),
                     [key](Stores& stores, Status&) { stores.documents.Delete(key.Table, TextOf(key)); });
    }

private:
    /// The real store refuses an empty key, so this one does too.
    static const std::string& TextOf(const DocumentKey& key) {
        // Called inside the job, so this reaches the caller as the answer's Error and not as an
        // exception.
        if (key.Text.empty()) throw std::runtime_error("The document's key is empty");
        return key.Text;
    }

    Channel channel;
};

class LocalObjects : public ObjectStore {
public:
    explicit LocalObjects(std::weak_ptr<Stores> stores) : channel(std::move(stores), Faults::Objects) {}

    void Put(const std::string& bucket, const std::string& key, std::string bytes,
             Callback<const Status&> done) override {
        // Bucket and key are captured by value, because the caller's strings may be gone when the
        // worker runs the job.
        channel.Call(std::move(done), [=, bytes = std::move(bytes)](Stores& stores, Status&) {
            stores.objects.Put(bucket, key, bytes);
        });
    }

    void Get(const std::string& bucket, const std::string& key, Callback<const Bytes&> done) override {
        channel.Call(std::move(done),
                     [=](Stores& stores, Bytes& bytes) { bytes.Value = stores.objects.Get(bucket, key); });
    }

    void List(const std::string& bucket, const std::string& prefix, Callback<const Listing&> done) override {
        channel.Call(std::move(done),
                     [=](Stores& stores, Listing& listing) { listing.Value = stores.objects.List(bucket, prefix); });
    }

    void Delete(const std::string& bucket, std::vector<std::string> keys, Callback<const Status&> done) override {
        channel.Call(std::move(done), [=](Stores& stores, Status&) {
            // A key that throws ends the loop: those before it stay deleted, those after it are
            // not tried, and the answer carries the error.
            for (const std::string& key : keys) stores.objects.Delete(bucket, key);
        });
    }

private:
    Channel channel;
};

class LocalPool : public IdentityPool {
public:
    LocalPool(std::weak_ptr<Stores> stores, IdentityRefresh refresh)
        : IdentityPool(std::move(refresh)), stores(std::move(stores)) {}

    // The argument is not used: whatever it says, the store opened works on the same Stores as the
    // others of this pool.
    std::shared_ptr<DocumentStore> OpenDocuments(const std::string&) override {
        return std::make_shared<LocalDocuments>(stores);
    }
    std::shared_ptr<ObjectStore> OpenObjects(const std::string&) override {
        return std::make_shared<LocalObjects>(stores);
    }

private:
    std::weak_ptr<Stores> stores;
};

}  // namespace

std::shared_ptr<IdentityPool> LocalCloud::Connect(const std::string&, const std::string&, IdentityRefresh refresh) {
    return std::make_shared<LocalPool>(stores, std::move(refresh));
}

}  // namespace Nimbra::Backends::Local
