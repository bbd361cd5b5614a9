/*
 * Holds the local services and the AWS client to one set of expectations for documents, objects
 * and identity, then checks signing, credentials and paging of the AWS client against scripted
 * servers. A test sets the endpoints in Settings, installs a cloud or builds the local services,
 * and then calls Connect, which opens the stores through an identity pool. Requests go out with a
 * callback, and Await or Inbox::Settle delivers the answers, so nothing may be checked before one
 * of them has run. Several tests open further connections over the same data to act as rival
 * devices, and the local web service's database and folder are run against the same cloud data.
 */
#include <gmock/gmock.h>

#include "backends/await.h"
#include "backends/aws/aws_cloud.h"
#include "backends/aws/dynamo_tables.h"
#include "backends/aws/listing_guard.h"
#include "backends/aws/s3_buckets.h"
#include "backends/fake_server.h"
#include "backends/http/curl_client.h"
#include "backends/local/local_services.h"
#include "backends/local/stores.h"
#include "backends/stand_ins.h"
#include "drive/scratch_folder.h"
#include "platform/clock.h"
#include "platform/cloud/revision.h"
#include "platform/cloud/shared_writes.h"
#include "platform/codec.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace Nimbra::Backends {
namespace {

using namespace Platform;
using namespace Platform::Cloud;
using Cloud::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using Found = DocumentStore::Found;

constexpr char kBucket[] = "saves";
constexpr char kRegion[] = "us-east-1";

/// The stand-ins accept any signature, so this works one out as the real services do, and compares.
void ExpectSigned(const httplib::Request& request, const std::string& service) {
    // Signature Version 4 wants hashes as hex text, both for the body and for the canonical
    // request, while the HMAC steps further down chain raw bytes.
    const auto hash = [](const std::string& bytes) { return Codec::ToHex(Codec::Sha256(bytes)); };
    // An ordered map keyed by the lowercase name puts the headers in the sorted order that the
    // signature requires, whatever order they arrived in.
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : request.headers) {
        const std::string lower = Text::ToLower(name);
        // The set of headers expected to be signed is worked out from the request and not from the
        // client's SignedHeaders list, so a header of these kinds that the client sends but leaves
        // unsigned makes the comparison fail.
        if (lower == "host" || lower.starts_with("content-") || lower.starts_with("x-amz-")) headers[lower] = value;
    }
    // The signature is expected not to cover the length. If it stayed in the map it would enter
    // both the canonical headers and the expected SignedHeaders list, and the comparison would
    // fail.
    headers.erase("content-length");
    std::vector<std::string> names, lines, query;
    for (const auto& [name, value] : headers) {
        names.push_back(name);
        lines.push_back(name + ":" + value);
    }
    // The added question mark gives a target without a query a second part too: "/saves" becomes
    // "/saves?", so target[1] is there and empty.
    const std::vector<std::string> target = Text::Split(request.target + "?", '?');
    // Decoding and escaping again brings each parameter to one spelling, so the signature is
    // checked over the canonical form and not over the way the client happened to write the URL.
    for (const auto& [name, value] : Platform::Http::DecodeForm(target[1]))
        query.push_back(name + "=" + Codec::UrlEscape(value));
    std::ranges::sort(query);

    // The empty element after the header lines makes the blank line that the canonical request has
    // between its headers and the list of signed names. Without it the hash of the whole text
    // would differ.
    const std::string canonical =
        Text::Join("\n", {request.method, target[0], Text::Join("&", query), Text::Join("\n", lines), "",
                          Text::Join(";", names), hash(request.body)});
    // The scope starts with the day alone, the first eight characters of the timestamp:
    // "20300301T000000Z" gives "20300301".
    const std::vector<std::string> scope{headers["x-amz-date"].substr(0, 8), kRegion, service, "aws4_request"};
    std::string key = "AWS4S3RVER";
    // Each HMAC is the key of the next, over day, region, service and the closing word in that
    // order. A signature is therefore bound to one day, region and service, which is why the
    // caller has to name the service.
    for (const std::string& part : scope) key = Codec::HmacSha256(key, part);
    const std::string summary =
        Text::Join("\n", {"AWS4-HMAC-SHA256", headers["x-amz-date"], Text::Join("/", scope), hash(canonical)});
    EXPECT_EQ(
        request.get_header_value("Authorization"),
        Text::Format("AWS4-HMAC-SHA256 Credential=S3RVER/{0}, SignedHeaders={1}, Signature={2}", Text::Join("/", scope),
                     Text::Join(";", names), Codec::ToHex(Codec::HmacSha256(key, summary))));
    // The token comes from the credentials that Exchange grants. Its header starts with "x-amz-",
    // so it was already among the signed ones; this checks that its value was carried over. A
    // missing header reads as empty here and fails.
    EXPECT_EQ(headers["x-amz-security-token"], "session");
}

// Common ground for the tests: a fake identity server, the counters and token that steer it, and
// the stores opened through one pool. The AWS-only tests use it directly and call UseAws and
// Connect themselves, once they have set their endpoints.
class CloudTest : public testing::Test {
protected:
    // The HTTP client is installed outside the fixture and would outlast it. The destructor's body
    // runs before the fixture's own members are destroyed, so the client is withdrawn while the
    // identity server still stands.
    ~CloudTest() override { Platform::Http::Install(nullptr); }

    // Sends identity requests to the fake server and puts a real HTTP client and the AWS cloud in
    // place. It has to come before Connect, which opens its pool through the installed cloud.
    void UseAws() {
        Settings::Current().IdentityEndpoint = cognito.address;
        Platform::Http::Install(std::make_shared<Backends::Http::CurlClient>());
        Cloud::Install(std::make_shared<Aws::AwsCloud>());
    }

    void Connect() {
        // The callback runs when the pool wants the player's identity. It reads the token at that
        // moment, so a test can change the token between two calls, and the count shows how often
        // the pool had to ask.
        pool = Cloud::Connect("us-east-1:pool", kRegion, [this](Callback<const IdentityState&> answer) {
            ++refreshes;
            answer({"us-east-1:me", "provider", token});
        });
        documents = pool->OpenDocuments(kRegion);
        objects = pool->OpenObjects(kRegion);
    }

    /// Gives credentials for an hour, to the right token alone. The key is the one that s3rver knows.
    void Exchange(const httplib::Request& request, httplib::Response& response) {
        ++exchanges;
        EXPECT_EQ(request.get_header_value("X-Amz-Target"), "AWSCognitoIdentityService.GetCredentialsForIdentity");
        // The body is compared as exact text, so another member order or a single added space
        // counts as an unknown token too.
        const bool isKnown =
            request.body == R"({"IdentityId":"us-east-1:me","Logins":{"cognito-identity.amazonaws.com":"good"}})";
        // The expiry is taken from Clock, so a test that moves the virtual clock forward can reach
        // it without waiting.
        const Json granted{{"AccessKeyId", "S3RVER"},
                           {"SecretKey", "S3RVER"},
                           {"SessionToken", "session"},
                           {"Expiration", Clock::UtcNow().AddHours(1).ToUnixSeconds()}};
        // A refusal carries its reason in the body, and a test expects to find that text in the
        // error of the document call that needed the credentials.
        response.status = isKnown ? 200 : 400;
        response.body = JsonText(isKnown ? Json{{"Credentials", granted}} : Json{{"message", "Invalid login token."}});
    }

    static DocumentKey Key(const std::string& text) { return {"Things", "ID", text}; }

    Status Put(const std::string& key, const Document& document) {
        return Await<Status>([&](auto done) { documents->Put(Key(key), document, done); });
    }

    Found Get(const std::string& key) {
        return Await<Found>([&](auto done) { documents->Get(Key(key), done); });
    }

    // Members are destroyed in reverse order: the stores and the pool go first, then the identity
    // server, and the scratch folder last. The server's handler uses the exchange count, so that
    // has to be declared before the server.
    Drive::ScratchFolder scratch;
    std::string token = "good";
    int refreshes = 0;
    std::atomic<int> exchanges = 0;
    FakeServer cognito{[this](const auto& request, auto& response) { Exchange(request, response); }};
    std::shared_ptr<IdentityPool> pool;
    std::shared_ptr<DocumentStore> documents;
    std::shared_ptr<ObjectStore> objects;
};

// Runs each of its tests once for each parameter, "local" or "aws", with the same expectations. A
// difference between the two backends that the game could notice shows up as a test that passes
// for one and fails for the other.
class CloudContract : public CloudTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "local") {
            local.emplace(scratch.Path());
        } else {
            standIns.emplace(scratch.Path());
            Settings::Current().DocumentsEndpoint = "http://127.0.0.1:" + std::to_string(standIns->documentsPort);
            Settings::Current().ObjectsEndpoint = "http://127.0.0.1:" + std::to_string(standIns->objectsPort);
            UseAws();
        }
        Connect();
    }

    /// Reads both ways, which must agree.
    std::optional<Document> Read(const std::string& key) {
        const Found got = Get(key);
        const auto queried = Await<Found>([&](auto done) { documents->Query(Key(key), done); });
        // Joining the two errors checks both at once: the text is empty only if neither read
        // failed. A missing document is no error but an empty Value.
        EXPECT_EQ(got.Error + queried.Error, "");
        EXPECT_EQ(got.Value, queried.Value);
        return got.Value;
    }

    // Returns the error text, which is empty on success, so callers compare with "" or expect
    // anything else.
    std::string PutObject(const std::string& key, const std::string& bytes) {
        return Await<Status>([&](auto done) { objects->Put(kBucket, key, bytes, done); }).Error;
    }

    ObjectStore::Bytes GetObject(const std::string& key) {
        return Await<ObjectStore::Bytes>([&](auto done) { objects->Get(kBucket, key, done); });
    }

    std::vector<ObjectEntry> List(const std::string& prefix) {
        const auto listing = Await<ObjectStore::Listing>([&](auto done) { objects->List(kBucket, prefix, done); });
        EXPECT_EQ(listing.Error, "");
        return listing.Value;
    }

    /// Another device of the player: a connection of its own, and on the local store a database connection too.
    std::shared_ptr<DocumentStore> AnotherDevice() {
        if (local) otherDevices.push_back(std::make_unique<Local::LocalServices>(scratch.Path()));
        // This callback leaves `refreshes` alone, so the count stays that of the fixture's own
        // pool. The pools are collected in devicePools because the caller gets the document store
        // alone.
        devicePools.push_back(Cloud::Connect("us-east-1:pool", kRegion, [this](Callback<const IdentityState&> answer) {
            answer({"us-east-1:me", "provider", token});
        }));
        return devicePools.back()->OpenDocuments(kRegion);
    }

    /// The web service's way to the documents: its own store, or the cloud's tables.
    Local::DocumentDatabase& Service() {
        // Locally the service works on the very database that the game's store uses. For the cloud
        // it gets a database file of its own that shares the cloud's tables, built on the first
        // call and kept, so later calls go through the same one.
        if (local) return local->Data().documents;
        if (!serviceDocuments) {
            serviceDocuments = std::make_unique<Local::DocumentDatabase>(scratch.Path() / "service.db");
            serviceDocuments->Share(
                std::make_unique<Aws::DynamoTables>(Settings::Current().DocumentsEndpoint, kRegion));
        }
        return *serviceDocuments;
    }

    // Also tells which backend is in use: it is filled for "local" and empty for "aws", and the
    // helpers above branch on it.
    std::optional<Local::LocalServices> local;
    std::unique_ptr<Local::DocumentDatabase> serviceDocuments;
    std::optional<StandIns> standIns;
    std::vector<std::unique_ptr<Local::LocalServices>> otherDevices;
    std::vector<std::shared_ptr<IdentityPool>> devicePools;
};

TEST_P(CloudContract, Documents) {
    // The quote and the SQL words must be stored as plain text and not run. The key also begins
    // with "u1", which is read below and must not be found by a partial match.
    const std::string key = "u1_'; DROP--";
    // Each value is one that a store could change on the way: text beyond ASCII with quotes, an
    // integer too large for 32 bits, a tiny fraction, an explicit null, and empty strings, sets
    // and lists. The comparison below wants all of them back as they went in.
    const Document document{{"ID", key},
                            {"Name", "아라 \"😀\""},
                            {"Empty", ""},
                            {"Count", -5'000'000'000},
                            {"Minutes", 0.1f},
                            {"Tiny", 1e-9},
                            {"Flag", false},
                            {"Unset", Value()},
                            {"Seen", Value::StringSet({"b", "a"})},
                            {"NoneSeen", Value::StringSet({})},
                            {"Days", Value::NumberSet({10, 9})},
                            {"Album", Value::ListOf(std::vector{2, 0, 2})},
                            {"NoAlbum", Value::List({})},
                            {"Nested", Value::Map({{"Inner", Value::List({true, "x"})}})}};
    EXPECT_EQ(Read(key), std::nullopt);
    EXPECT_EQ(Put(key, document).Error, "");
    EXPECT_EQ(Read(key), document);
    EXPECT_EQ(Read("u1"), std::nullopt);

    // A Put replaces the whole document and does not merge into it: of the many attributes above
    // none is left but the key. The key attribute is filled in from the DocumentKey, as the
    // document given here has no ID.
    EXPECT_EQ(Put(key, {{"Only", 1}}).Error, "");
    EXPECT_EQ(Read(key), (Document{{"ID", key}, {"Only", 1}}));
    // The second round deletes what is already gone, which must succeed as well, so a deletion can
    // be repeated.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(Await<Status>([&](auto done) { documents->Delete(Key(key), done); }).Error, "");
    EXPECT_EQ(Read(key), std::nullopt);
    // An empty key is refused on both backends rather than stored under an empty name.
    EXPECT_FALSE(Put("", {}).Ok());
}

TEST_P(CloudContract, AConditionalWriteLandsOnlyOverWhatWasRead) {
    const std::string key = "u1";
    const auto putIf = [&](const Document& document, const Document& expected) {
        return Await<Status>([&](auto done) { documents->PutIf(Key(key), document, expected, done); });
    };
    ASSERT_EQ(Put(key, {{"Hourglass", 30}, {"LTH", 500}, {"Name", "Ara"}}).Error, "");
    // The expected document lists only what is to be compared, and an empty Value means that the
    // attribute must be absent. So an absent "Gone" lets the third case land, while the fourth
    // fails because Name exists. The last case lands although it says nothing of Name or Writes.
    const struct {
        Document expected;
        bool lands;
    } cases[] = {
        {{{"Hourglass", 31}, {"LTH", 500}}, false},   {{{"Hourglass", 30}, {"LTH", 499}}, false},
        {{{"Name", "Ara"}, {"Gone", Value()}}, true}, {{{"Hourglass", 30}, {"Name", Value()}}, false},
        {{{"Hourglass", 30}, {"LTH", 500}}, true},
    };
    int written = 0;
    for (const auto& [expected, lands] : cases) {
        SCOPED_TRACE(written);
        // The number grows for refused writes as well, so it names the case and not the count of
        // writes that landed: the third case stores 3 and the fifth stores 5. A refused write that
        // got through would leave its own number behind.
        const Document document{{"Hourglass", 30}, {"LTH", 500}, {"Name", "Ara"}, {"Writes", ++written}};
        const Status status = putIf(document, expected);
        EXPECT_EQ(status.Ok(), lands) << status.Error;
        EXPECT_EQ(status.Conflict, !lands);
        if (lands) EXPECT_EQ(Read(key).value().at("Writes"), Value(written));
    }
    EXPECT_EQ(Read(key).value().at("Writes"), Value(5));
    // A missing document holds none of the attributes.
    EXPECT_TRUE(Await<Status>([&](auto done) { documents->PutIf(Key("u2"), {{"A", 1}}, {{"A", 0}}, done); }).Conflict);
    // A refused conditional write must not leave an empty or partial document behind.
    EXPECT_EQ(Read("u2"), std::nullopt);
}

/// A device's copy of a document that more than one device writes, and its writer.
struct Copy {
    std::shared_ptr<DocumentStore> store;
    std::shared_ptr<SharedWrites> writes;
    // The player's working copy. Tests change it directly, and it reaches the store when Write is
    // called.
    Document held;

    void Read(const DocumentKey& key) {
        held = Await<Found>([&](auto done) { store->Get(key, done); }).Value.value();
        // Tells the writer what the copy started from. Later writes are worked out as differences
        // from this, so the copy may be changed only after this call, or the change would be taken
        // for part of the read.
        writes->Read(key, held);
    }
    void Write(const DocumentKey& key, SharedWrites::OnConflict onConflict, Callback<const Status&> done) {
        // The copy is handed over as a function and not as a value, so the writer can look at it
        // again after the call. Both functions hold this object's address, so a Copy has to stay
        // where it is until its write is answered; the vectors of copies are given their full size
        // at the start for that reason.
        writes->Write(
            key, [this] { return held; },
            [this](const Document& taken) {
                // Lays the others' changes over the copy one attribute at a time. Attributes that
                // are not in `taken` keep the copy's value.
                for (const auto& [name, value] : taken) held[name] = value;
            },
            onConflict, std::move(done));
    }
    // Gives -1 for an attribute that is missing or no integer, a value that no test expects, so
    // that such a copy fails its check.
    int Number(const std::string& name) const { return Attribute(held, name).AsInt().value_or(-1); }
};

// The first list names the counts, which merge by adding differences. The second names strings of
// flags, which merge place by place, each with the game's own flags for places that a stored
// string lacks. What is in neither, such as Name, takes the copy's value if the copy changed it.
const SharedWrites::Kinds kKinds{{"Hourglass", "LTH"},
                                 {{"SPECIAL", "0000000"}, {"BRC", ""}, {"SP_FC", "000"}, {"Lamps", "0110"}}};

/// Another device, on `store`, reads the document and writes these changes of it.
void WriteElsewhere(std::shared_ptr<DocumentStore> store, const DocumentKey& key, const Document& changes) {
    // The writer is made in a second step because it needs the store, which has just been moved
    // into the copy.
    Copy other{std::move(store), nullptr};
    other.writes = std::make_shared<SharedWrites>(other.store, kKinds);
    other.Read(key);
    for (const auto& [name, value] : changes) other.held[name] = value;
    EXPECT_EQ(Await<Status>([&](auto done) { other.Write(key, SharedWrites::OnConflict::Merge, done); }).Error, "");
}

TEST_P(CloudContract, DevicesThatWriteOneDocumentAtOnceKeepEveryChange) {
    for (const int count : {2, 4, 8}) {
        SCOPED_TRACE(count);
        const std::string id = "player" + std::to_string(count);
        const DocumentKey key = Key(id);
        // Stored before revisions.
        ASSERT_EQ(Put(id, {{"Hourglass", 30}, {"LTH", 300'000}, {"Name", "Ara"}, {"SPECIAL", "00000000"}}).Error, "");
        std::vector<Copy> devices(count);
        for (Copy& device : devices) {
            device.store = AnotherDevice();
            device.writes = std::make_shared<SharedWrites>(device.store, kKinds);
        }
        // Every device reads before any writes, so that each write but the first finds the document changed: each
        // trades its share of the hearts, buys the item of its place, and renames the player.
        for (int index = 0; index < count; ++index) {
            Copy& device = devices[index];
            device.Read(key);
            // With four devices each takes 75,000 from LTH and adds 750 - 5 = 745 to Hourglass.
            // Merged by difference that ends at 0 and 30 + 4 * 745 = 3,010. If a later write
            // replaced an earlier one, part of this would be lost.
            device.held["LTH"] = device.Number("LTH") - 300'000 / count;
            device.held["Hourglass"] = device.Number("Hourglass") + 3'000 / count - 5;
            std::string flags = *device.held["SPECIAL"].AsString();
            // Each device sets a place of its own, so a correct merge has one '1' for each device:
            // four of them give "11110000". The string has eight places because the largest round
            // has eight devices.
            flags[index] = '1';
            device.held["SPECIAL"] = flags;
            device.held["Name"] = "Device " + std::to_string(index);
        }
        int written = 0;
        for (Copy& device : devices) {
            // The writes are started without waiting in between, so they compete for one document.
            // Their answers arrive in Settle below, and the count then proves that each write was
            // answered exactly once in total.
            device.Write(key, SharedWrites::OnConflict::Merge, [&written](const Status& status) {
                EXPECT_EQ(status.Error, "");
                ++written;
            });
        }
        Inbox::Settle();
        EXPECT_EQ(written, count);
        const Document stored = Read(id).value();
        EXPECT_EQ(Attribute(stored, "LTH"), Value(0));
        EXPECT_EQ(Attribute(stored, "Hourglass"), Value(30 + 3'000 - 5 * count));
        EXPECT_EQ(Attribute(stored, "SPECIAL"), Value(std::string(count, '1') + std::string(8 - count, '0')));
        // All the devices changed the name, so one of them wins. Which one depends on the order of
        // arrival and is left open.
        EXPECT_THAT(Attribute(stored, "Name").AsString().value(), testing::StartsWith("Device "));
        // The document began without a revision, so it ends at one for each device: a write that
        // had to be merged and tried again still counts once.
        EXPECT_EQ(RevisionOf(stored), count);
        // Each device shows what the store held when its write ended, the last one all of it.
        EXPECT_TRUE(std::ranges::any_of(devices, [](const Copy& device) { return device.Number("LTH") == 0; }));

        // A device with nothing new to write writes nothing.
        Await<Status>([&](auto done) { devices[0].Write(key, SharedWrites::OnConflict::Merge, done); });
        // An unchanged revision is the proof that the repeated write stored nothing.
        EXPECT_EQ(RevisionOf(Read(id).value()), count);
    }
}

TEST_P(CloudContract, AChangeIsLaidOverAnotherWritersByItsKind) {
    const struct {
        const char* attribute;
        // `base` is what the device read, `mine` what it changed that to, `theirs` what another
        // writer stored in between, and `laid` the expected result. For a count the difference is
        // added: 40 + (25 - 30) = 35. For flags, "1000" over "0010" from a base of "0000" keeps
        // both changes as "1010".
        Value base, mine, theirs, laid;
    } cases[] = {
        {"Hourglass", 30, 25, 40, 35},
        {"SPECIAL", "0000", "1000", "0010", "1010"},
        {"BRC", "00/00", "01/00", "00/10", "01/10"},
        {"SP_FC", "00", "10", "000", "100"},
        // Stored shorter than the game's flags: the copy's padding is no change, the other's purchase stays.
        {"SPECIAL", "00000", "0000000", "0010000", "0010000"},
        {"SPECIAL", "00000", "1000000", "001", "1010000"},
        // A place that the stored string lacks holds the game's own flag there, which the other writer turned off.
        {"Lamps", "01", "0110", "0100", "0100"},
        // Texts of digits that are no flags take the copy's value.
        {"Name", "1234", "1235", "9234", "1235"},
        {"SST", "20261231100000", "20261231104500", "20261231110000", "20261231104500"},
        {"Hourglass", 30, 10, 40, 20},
        {"Seen", Value::StringSet({"a", "b"}), Value::StringSet({"a", "c"}), Value::StringSet({"a", "b", "d"}),
         Value::StringSet({"a", "c", "d"})},
        {"Album", Value::ListOf(std::vector{0, 0, 0}), Value::ListOf(std::vector{1, 0, 0}),
         Value::ListOf(std::vector{0, 0, 2, 5}), Value::ListOf(std::vector{1, 0, 2, 5})},
        {"Name", "Ara", "Bo", "Cy", "Bo"},
        {"TZ", "+09:00", "+09:00", "+01:00", "+01:00"},
        {"Gone", Value(), "new", Value(), "new"},
    };
    const auto writes = std::make_shared<SharedWrites>(documents, kKinds);
    int index = 0;
    for (const auto& [attribute, base, mine, theirs, laid] : cases) {
        // The attributes occur more than once in the table, so the running index keeps each case
        // on a document of its own.
        const std::string id = fmt::format("laid-{}-{}", attribute, ++index);
        SCOPED_TRACE(id);
        ASSERT_EQ(Put(id, {{attribute, base}, {"Other", 1}}).Error, "");
        Copy device{documents, writes};
        device.Read(Key(id));
        device.held[attribute] = mine;
        // Gives the device something to write in each case. Where `mine` equals `base`, as for TZ,
        // there would otherwise be no change to send and the merge would not be reached.
        device.held["Mark"] = true;
        // Another writer, between this one's read and its write.
        ASSERT_EQ(Put(id, {{attribute, theirs}, {"Other", 2}, {RevisionAttribute, 1}}).Error, "");
        EXPECT_EQ(Await<Status>([&](auto done) { device.Write(Key(id), SharedWrites::OnConflict::Merge, done); }).Error,
                  "");
        const Document stored = Read(id).value();
        EXPECT_EQ(Attribute(stored, attribute), laid);
        EXPECT_EQ(Attribute(stored, "Other"), Value(2));
        // The device's copy has to end like the stored document, or its next write would start
        // from a value that the store no longer holds.
        EXPECT_EQ(Attribute(device.held, attribute), laid) << "the copy takes what the others changed";
    }
}

TEST_P(CloudContract, ATradeThatFindsTheDocumentChangedIsWorkedOutAgainFromTheNewOne) {
    for (const int count : {2, 4, 8}) {
        SCOPED_TRACE(count);
        const std::string id = "trader" + std::to_string(count);
        const DocumentKey key = Key(id);
        ASSERT_EQ(Put(id, {{"Hourglass", 30}, {"LTH", 300'000}}).Error, "");
        // One device more than the hearts allow trades.
        std::vector<Copy> devices(count + 1);
        int refused = 0;
        // Reads, checks the balance that it read, and writes only over that read.
        std::function<void(Copy&, int)> trade = [&](Copy& device, int hearts) {
            // Starts again from a fresh read each time, so the balance is checked against what the
            // write will be compared with. The function is kept by name because it calls itself
            // after a conflict, and it outlives those calls since Settle runs before the round
            // ends.
            device.store->Get(key, [&, hearts](const Found& found) {
                device.held = found.Value.value();
                device.writes->Read(key, device.held);
                // For two traders there are three devices and shares of 150,000. Two of them land
                // and take LTH to 0, and the third then reads 0 and gives up here. Without the
                // check on each new read it would take the count below zero.
                if (device.Number("LTH") < hearts) return void(++refused);
                device.held["LTH"] = device.Number("LTH") - hearts;
                device.held["Hourglass"] = device.Number("Hourglass") + hearts / 100;
                // Refuse and not Merge: a merge would add the difference to a balance that this
                // trade has not checked. A conflict leads back to the read above instead.
                device.Write(key, SharedWrites::OnConflict::Refuse, [&, hearts](const Status& status) {
                    if (status.Conflict) return trade(device, hearts);
                    EXPECT_EQ(status.Error, "");
                });
            });
        };
        for (Copy& device : devices) {
            device.store = AnotherDevice();
            device.writes = std::make_shared<SharedWrites>(device.store, kKinds);
            trade(device, 300'000 / count);
        }
        Inbox::Settle();
        const Document stored = Read(id).value();
        EXPECT_EQ(Attribute(stored, "LTH"), Value(0));
        EXPECT_EQ(Attribute(stored, "Hourglass"), Value(30 + 3'000));
        EXPECT_EQ(refused, 1);
    }
}

/// Carries a device's calls to the store: counts the writes in flight, and while `losing`, makes the writes that it
/// is told to and then loses their answers.
class Relay : public DocumentStore {
public:
    explicit Relay(std::shared_ptr<DocumentStore> store) : store(std::move(store)) {}

    void Put(const DocumentKey& key, Document document, Callback<const Status&> done) override {
        store->Put(key, std::move(document), std::move(done));
    }
    // Only conditional writes are counted and can have their answers lost; the other calls pass
    // straight through. The callback uses this object, so a test keeps the relay until its writes
    // are answered.
    void PutIf(const DocumentKey& key, Document document, Document expected, Callback<const Status&> done) override {
        mostInFlight = std::max(mostInFlight, ++inFlight);
        store->PutIf(key, std::move(document), std::move(expected), [this, done](const Status& status) {
            // Taken off the count before the answer is passed on, because the answer may start the
            // next write at once. In the other order that next write would be counted as
            // overlapping this one.
            --inFlight;
            // The flag is read when the answer arrives, so it has to stay set until the write has
            // settled. By then the store holds the document though the device is told of a
            // failure. Real failures and conflicts pass unchanged.
            done(losing && status.Ok() ? Status{"The connection dropped"} : status);
        });
    }
    void Get(const DocumentKey& key, Callback<const Found&> done) override { store->Get(key, std::move(done)); }
    void Query(const DocumentKey& key, Callback<const Found&> done) override { store->Query(key, std::move(done)); }
    void Delete(const DocumentKey& key, Callback<const Status&> done) override { store->Delete(key, std::move(done)); }

    bool losing = false;
    int inFlight = 0;
    int mostInFlight = 0;

private:
    std::shared_ptr<DocumentStore> store;
};

// A trade whose answer was lost, then writes of another device, then the player's retry: the trade is made once,
// whether or not the lost write landed, however many writes came between.
TEST_P(CloudContract, AWriteWhoseAnswerWasLostIsNotMadeTwice) {
    for (const auto onConflict : {SharedWrites::OnConflict::Merge, SharedWrites::OnConflict::Refuse}) {
        for (const int othersMeanwhile : {0, 1, 8, 9, 12}) {
            const std::string id = fmt::format("lost{}-{}", static_cast<int>(onConflict), othersMeanwhile);
            SCOPED_TRACE(id);
            const DocumentKey key = Key(id);
            ASSERT_EQ(Put(id, {{"Hourglass", 30}, {"LTH", 599'800}}).Error, "");
            const auto relay = std::make_shared<Relay>(documents);
            // The third argument names the writer. The other device below gets another name, and
            // the stored document keeps the last write of each name, by which a retry can be
            // recognised.
            Copy device{relay, std::make_shared<SharedWrites>(relay, kKinds, "trader")};
            device.Read(key);
            device.held["LTH"] = 599'800 - 299'900;
            device.held["Hourglass"] = 30 + 2'999;
            relay->losing = true;
            // The device sees a failure although the store took the trade, so its copy still holds
            // the change and it does not know that the trade was made.
            EXPECT_FALSE(Await<Status>([&](auto done) { device.Write(key, onConflict, done); }).Ok());
            relay->losing = false;
            Copy other{AnotherDevice(), nullptr};
            other.writes = std::make_shared<SharedWrites>(other.store, kKinds, "other");
            other.Read(key);
            // These writes move the document on after the lost one, so the retry cannot find its
            // own write merely by looking at the newest.
            for (int write = 0; write < othersMeanwhile; ++write) {
                other.held["Hourglass"] = other.Number("Hourglass") + 1;
                EXPECT_EQ(Await<Status>([&](auto done) { other.Write(key, onConflict, done); }).Error, "");
            }
            // The player's retry: the same copy again.
            EXPECT_EQ(Await<Status>([&](auto done) { device.Write(key, onConflict, done); }).Error, "");
            const Document stored = Read(id).value();
            // If the retry were made as a second trade, another 299,900 would go and leave 0.
            EXPECT_EQ(Attribute(stored, "LTH"), Value(299'900));
            EXPECT_EQ(Attribute(stored, "Hourglass"), Value(3'029 + othersMeanwhile));
            // The retry also brings the device up to date: with 12 writes of the other device its
            // copy ends at 3,029 + 12 = 3,041. This holds under Refuse as well, where a changed
            // document would otherwise be a conflict.
            EXPECT_EQ(device.Number("Hourglass"), 3'029 + othersMeanwhile);
            // One id for each writer, however often it wrote.
            EXPECT_EQ(Attribute(stored, SharedWrites::LastWritesAttribute).AsMap().size(), othersMeanwhile ? 2u : 1u);
        }
    }
}

// A copy stored by a game from before each writer kept its last write's id keeps its list, and is written as ever.
TEST_P(CloudContract, AnOlderListOfWritesIsKeptAndWrittenOver) {
    const Value older = Value::ListOf(std::vector<std::string>{"a", "b"});
    ASSERT_EQ(
        Put("older", {{"Hourglass", 30}, {RevisionAttribute, 4}, {SharedWrites::RecentWritesAttribute, older}}).Error,
        "");
    Copy device{documents, std::make_shared<SharedWrites>(documents, kKinds)};
    device.Read(Key("older"));
    device.held["Hourglass"] = 35;
    EXPECT_EQ(
        Await<Status>([&](auto done) { device.Write(Key("older"), SharedWrites::OnConflict::Merge, done); }).Error, "");
    const Document stored = Read("older").value();
    EXPECT_EQ(Attribute(stored, "Hourglass"), Value(35));
    // The older list must come through as it was, neither dropped nor added to, while the count
    // and the revision move on from 4 to 5.
    EXPECT_EQ(Attribute(stored, SharedWrites::RecentWritesAttribute), older);
    EXPECT_EQ(RevisionOf(stored), 5);
}

// Whatever a writer left in the revision, the game and the service write over it, and go on from there.
TEST_P(CloudContract, ARevisionThatCannotBeReadIsWrittenOver) {
    // A mix of wrong types, numbers that are no usable revision, and the greatest signed 64-bit
    // number, to which one cannot be added without overflow. None of them may lock the player out
    // of the document.
    const struct {
        const char* name;
        Value revision;
    } cases[] = {
        {"zero", 0},
        {"text", "7"},
        {"fraction", 1.5},
        {"beyond 64 bits", Value::Number("18446744073709551616")},
        {"truth", true},
        {"list", Value::ListOf(std::vector{1, 2})},
        {"negative", -1},
        {"leading zero", Value::Number("05")},
        {"the last of 64 bits", Value::Number("9223372036854775807")},
    };
    for (const auto& [name, revision] : cases) {
        SCOPED_TRACE(name);
        const std::string id = std::string("revision-") + name;
        const DocumentKey key = Key(id);
        ASSERT_EQ(Put(id, {{"Hourglass", 30}, {RevisionAttribute, revision}}).Error, "");
        Copy device{documents, std::make_shared<SharedWrites>(documents, kKinds)};
        // The first pass replaces the odd revision and the second works from the one just written,
        // so both ways of writing are tried and Hourglass goes from 30 to 32.
        for (const auto onConflict : {SharedWrites::OnConflict::Merge, SharedWrites::OnConflict::Refuse}) {
            device.Read(key);
            device.held["Hourglass"] = device.Number("Hourglass") + 1;
            EXPECT_EQ(Await<Status>([&](auto done) { device.Write(key, onConflict, done); }).Error, "");
        }
        Document read = Read(id).value();
        const int64_t written = RevisionOf(read);
        EXPECT_GT(written, 0);
        // The service writes the document back as it read it, over the revision that the game
        // left. This must succeed and count one further, which shows that both sides read the
        // repaired revision alike.
        Service().PutRevised("Things", id, read);
        const Document stored = Read(id).value();
        EXPECT_EQ(Attribute(stored, "Hourglass"), Value(32));
        EXPECT_EQ(RevisionOf(stored), written + 1);
    }
}

// Two spends of 20 from 30, each merged over the other's: the second is refused, and its copy shows what is left.
TEST_P(CloudContract, AMergeTakesNoCountBelowNothing) {
    ASSERT_EQ(Put("spends", {{"Hourglass", 30}}).Error, "");
    std::vector<Copy> devices(2);
    for (Copy& device : devices) {
        device.store = AnotherDevice();
        device.writes = std::make_shared<SharedWrites>(device.store, kKinds);
        device.Read(Key("spends"));
        // Both copies have read 30 before either writes. The first write lands and leaves 10;
        // merging the second would give 10 + (10 - 30) = -10, so it has to be refused.
        device.held["Hourglass"] = 10;
        device.held["Name"] = "Spent";
    }
    std::vector<Status> answers;
    for (Copy& device : devices) {
        answers.push_back(
            Await<Status>([&](auto done) { device.Write(Key("spends"), SharedWrites::OnConflict::Merge, done); }));
    }
    EXPECT_TRUE(answers[0].Ok());
    EXPECT_TRUE(answers[1].Conflict);
    EXPECT_EQ(Attribute(Read("spends").value(), "Hourglass"), Value(10));
    // After the refusal the copy holds the stored 10, and the writer starts from there. The spend
    // is no longer a difference, so the retry below carries the name and no count.
    EXPECT_EQ(devices[1].Number("Hourglass"), 10);
    // The player's retry writes what else the copy changed, and no spend.
    devices[1].held["Name"] = "Second";
    EXPECT_EQ(
        Await<Status>([&](auto done) { devices[1].Write(Key("spends"), SharedWrites::OnConflict::Merge, done); }).Error,
        "");
    const Document stored = Read("spends").value();
    EXPECT_EQ(Attribute(stored, "Hourglass"), Value(10));
    EXPECT_EQ(Attribute(stored, "Name"), Value("Second"));
}

// What a device changes in its copy while a write is on its way, and what others wrote, both end in the copy; and a
// copy that takes nothing of the others' changes never writes back their old values.
TEST_P(CloudContract, ACopyKeepsItsOwnLaterChangesAndNeverPutsBackOthers) {
    ASSERT_EQ(Put("copy", {{"Hourglass", 30}, {"Name", "Ara"}, {"TZ", "+01:00"}}).Error, "");
    Copy device{documents, std::make_shared<SharedWrites>(documents, kKinds)};
    device.Read(Key("copy"));
    WriteElsewhere(AnotherDevice(), Key("copy"), {{"Hourglass", 40}, {"TZ", "+09:00"}});

    // A change of +5 from the 30 that was read. The merge over the other device's 40 stores 45,
    // and the further +1 made while the write is on its way must be kept on top, so the copy ends
    // at 46.
    device.held["Hourglass"] = 35;
    bool written = false;
    device.Write(Key("copy"), SharedWrites::OnConflict::Merge, [&written](const Status& status) {
        EXPECT_EQ(status.Error, "");
        written = true;
    });
    // While the write is on its way.
    device.held["Hourglass"] = 36;
    device.held["Name"] = "Late";
    Inbox::Settle();
    ASSERT_TRUE(written);
    EXPECT_EQ(device.Number("Hourglass"), 46);
    // The name was changed after the write had started, so the answer must not put the older one
    // back.
    EXPECT_EQ(Attribute(device.held, "Name"), Value("Late"));
    // The device did not touch this attribute, so it takes the other device's value.
    EXPECT_EQ(Attribute(device.held, "TZ"), Value("+09:00"));

    // A copy without Adopt: its two writes change the name alone.
    ASSERT_EQ(Put("blind", {{"Name", "Ara"}, {"TZ", "+01:00"}}).Error, "");
    auto blind = std::make_shared<SharedWrites>(documents, kKinds);
    Document held = Await<Found>([&](auto done) { documents->Get(Key("blind"), done); }).Value.value();
    blind->Read(Key("blind"), held);
    WriteElsewhere(AnotherDevice(), Key("blind"), {{"TZ", "+09:00"}});
    // The second round is the telling one. With no function to take others' changes, the copy
    // still holds "+01:00" while the store has "+09:00". A writer that compared the copy with the
    // stored document would see a change there and write the old value back.
    for (const char* name : {"Bo", "Cy"}) {
        held["Name"] = name;
        EXPECT_EQ(Await<Status>([&](auto done) {
                      blind->Write(
                          Key("blind"), [&held] { return held; }, {}, SharedWrites::OnConflict::Merge, done);
                  }).Error,
                  "");
        EXPECT_EQ(Attribute(Read("blind").value(), "TZ"), Value("+09:00")) << name;
    }
    EXPECT_EQ(Attribute(Read("blind").value(), "Name"), Value("Cy"));
}

// Writes asked one after another leave one at a time; a trade worked out from a read is refused where the copy has
// come to know a newer revision before the trade leaves.
TEST_P(CloudContract, WritesOfADocumentLeaveOneAtATime) {
    ASSERT_EQ(Put("order", {{"Hourglass", 30}, {"LTH", 500}}).Error, "");
    const auto relay = std::make_shared<Relay>(documents);
    Copy device{relay, std::make_shared<SharedWrites>(relay, kKinds)};
    device.Read(Key("order"));
    // Another device trades 300 of the hearts.
    WriteElsewhere(AnotherDevice(), Key("order"), {{"LTH", 200}, {"Hourglass", 33}});

    std::vector<Status> answers;
    const auto answered = [&answers](const Status& status) { answers.push_back(status); };
    device.held["Name"] = "First";
    device.Write(Key("order"), SharedWrites::OnConflict::Merge, answered);
    // The trade of all 500 hearts, worked out from this device's read.
    device.held["LTH"] = 0;
    // Worked out from the first read, where LTH was 500. By the time this write can leave, the
    // first one has met the other device's trade and the copy knows of LTH 200, so the trade no
    // longer rests on what it checked. It has to be refused and not merged, which would spend 500
    // out of 200.
    device.held["Hourglass"] = device.Number("Hourglass") + 5;
    device.Write(Key("order"), SharedWrites::OnConflict::Refuse, answered);
    Inbox::Settle();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].Error, "");
    EXPECT_TRUE(answers[1].Conflict);
    // The relay saw no second conditional write before the first was answered, so the two calls
    // were queued although they were made back to back.
    EXPECT_EQ(relay->mostInFlight, 1);
    const Document stored = Read("order").value();
    EXPECT_EQ(Attribute(stored, "Name"), Value("First"));
    EXPECT_EQ(Attribute(stored, "LTH"), Value(200));
    EXPECT_EQ(Attribute(stored, "Hourglass"), Value(33));
}

TEST_P(CloudContract, Objects) {
    std::string archive(2'000'000, '\0');
    // Since 7 and 256 have no common factor, the pattern runs through all 256 byte values, zeros
    // and line breaks among them, before it repeats. Any handling of the bytes as text would show.
    for (size_t index = 0; index < archive.size(); ++index) archive[index] = static_cast<char>(index * 7);
    // The space, ampersand, angle brackets and plus sign each need escaping in a URL or in XML,
    // and have to come back unchanged in the listing.
    const std::string odd = "save-data/u1/1 & <2>+.zip";
    EXPECT_EQ(PutObject("save-data/u1/0-5.zip", "first"), "");
    // Written over the shorter object of the same key: a Put replaces, and the size in the listing
    // below must be the new one.
    EXPECT_EQ(PutObject("save-data/u1/0-5.zip", archive), "");
    EXPECT_EQ(PutObject(odd, ""), "");
    // "u12" begins with "u1", so the listing of "save-data/u1/" must not pick it up. The closing
    // slash of the prefix is what keeps two players apart.
    EXPECT_EQ(PutObject("save-data/u12/0.zip", "other"), "");

    // Compared inside EXPECT_TRUE so that a mismatch does not print two million bytes.
    EXPECT_TRUE(GetObject("save-data/u1/0-5.zip").Value == archive);
    EXPECT_FALSE(GetObject("save-data/u1/missing.zip").Ok());
    EXPECT_THAT(List("save-data/u1/"),
                ElementsAre(ObjectEntry{"save-data/u1/0-5.zip", 2'000'000}, ObjectEntry{odd, 0}));
    // A prefix may also be a whole key, and then finds that one object.
    EXPECT_THAT(List("save-data/u12/0.zip"), ElementsAre(ObjectEntry{"save-data/u12/0.zip", 5}));
    // Keys that would leave the folder, start at the root, have an empty part or be empty are
    // refused by both backends, so no key works on one of them alone.
    for (const char* key : {"../outside", "/absolute", "a//b", ""}) EXPECT_NE(PutObject(key, "x"), "") << key;

    // s3rver trips over itself when one request empties a folder of several objects.
    EXPECT_EQ(PutObject("save-data/u1/kept.zip", "kept"), "");
    // Contains a key that does not exist, which must not make the deletion fail.
    const std::vector<std::string> keys{"save-data/u1/0-5.zip", odd, "save-data/u1/missing.zip"};
    EXPECT_EQ(Await<Status>([&](auto done) { objects->Delete(kBucket, keys, done); }).Error, "");
    EXPECT_THAT(List("save-data/"),
                ElementsAre(ObjectEntry{"save-data/u1/kept.zip", 4}, ObjectEntry{"save-data/u12/0.zip", 5}));
}

TEST_P(CloudContract, Identity) {
    const auto identify = [&] { return Await<Result<std::string>>([&](auto done) { pool->GetIdentityId(done); }); };
    token = "";
    EXPECT_FALSE(identify().Ok());
    token = "good";
    EXPECT_EQ(identify().Value, "us-east-1:me");
    EXPECT_EQ(identify().Value, "us-east-1:me");
    // One refresh for the refused token and one for the good one. The third call is answered with
    // the id already known, while the failure was not remembered.
    EXPECT_EQ(refreshes, 2);
}

// The parameter becomes the end of the test's name, so a failure shows at once which backend it
// concerns.
INSTANTIATE_TEST_SUITE_P(Both, CloudContract, testing::Values("local", "aws"),
                         [](const auto& test) { return test.param; });

TEST_F(CloudTest, CredentialsAreSharedKeptUntilTheyExpireAndSignEveryCall) {
    std::atomic<bool> isGarbled = false;
    const FakeServer database([&](const httplib::Request& request, httplib::Response& response) {
        ExpectSigned(request, "dynamodb");
        response.body = isGarbled ? "<html>" : "{}";
    });
    // Set before the first exchange, so that the hour granted by Exchange is counted on the
    // virtual clock and the steps below decide when it is over.
    Clock::UseVirtual(DateTime(2030, 3, 1));
    Settings::Current().DocumentsEndpoint = database.address;
    UseAws();
    Connect();

    // Started without a callback and not waited for, so the next Get begins while the first still
    // needs credentials. The two have to share one exchange, as the count below shows.
    documents->Get(Key("a"), {});
    EXPECT_EQ(Get("b").Error, "");
    Clock::Advance(TimeSpan::FromMinutes(50));
    EXPECT_EQ(Get("b").Error, "");
    EXPECT_EQ(exchanges, 1);

    // Together with the 50 minutes before, this reaches the full hour, so the next call has to
    // fetch new credentials and meets the stale token.
    Clock::Advance(TimeSpan::FromMinutes(10));
    token = "stale";
    EXPECT_THAT(Get("b").Error, HasSubstr("Invalid login token"));
    token = "good";
    EXPECT_EQ(Get("b").Error, "");
    // The first fetch, the refused one and the one after it. A refusal must not be kept, or the
    // good token would not have been asked for.
    EXPECT_EQ(refreshes, 3);

    // Taking this for "no such document" would let the game start a new one over the player's.
    isGarbled = true;
    EXPECT_FALSE(Get("b").Ok());
}

TEST_F(CloudTest, ObjectRequestsAreSignedAndARefusedDeletionIsAFailure) {
    std::atomic<int> requests = 0;
    const FakeServer store([&](const httplib::Request& request, httplib::Response& response) {
        ++requests;
        ExpectSigned(request, "s3");
        // Each request gets this same answer, and the handler sets no failing status. The refusal
        // shows only in the body, so the client has to read it to notice that the key was not
        // deleted.
        response.body = "<DeleteResult><Error><Key>a</Key><Message>Access Denied</Message></Error></DeleteResult>";
    });
    Settings::Current().ObjectsEndpoint = store.address;
    UseAws();
    Connect();

    // The space in the key checks that the path is escaped in the request just as it is signed,
    // and the body holds a zero byte. The three calls without a callback are settled together with
    // the deletion, which makes four requests.
    objects->Put(kBucket, "save-data/u 1/0.zip", std::string("PK\0\1", 4), {});
    objects->Get(kBucket, "save-data/u 1/0.zip", {});
    objects->List(kBucket, "save-data/u 1/", {});
    EXPECT_THAT(Await<Status>([&](auto done) { objects->Delete(kBucket, {"a"}, done); }).Error,
                HasSubstr("Access Denied"));
    EXPECT_EQ(requests, 4);
}

TEST_F(CloudTest, AListingReadsEveryPageAndADeletionSendsAThousandKeysAtATime) {
    std::vector<size_t> deleted;
    const FakeServer store([&](const httplib::Request& request, httplib::Response& response) {
        ExpectSigned(request, "s3");
        const auto page = [](const char* more, const char* key) {
            return Text::Format(
                "<ListBucketResult>{0}<Contents><Key>{1}</Key><Size>1</Size></Contents>"
                "</ListBucketResult>",
                more, key);
        };
        if (request.has_param("delete")) {
            // Splitting at the opening tag gives one part more than there are keys, hence the
            // subtraction.
            deleted.push_back(Text::Split(request.body, "<Key>").size() - 1);
            response.body = "<DeleteResult></DeleteResult>";
        } else if (!request.has_param("continuation-token")) {
            response.body =
                page("<IsTruncated>true</IsTruncated><NextContinuationToken>t/1=</NextContinuationToken>", "a");
        } else {
            // The slash and the equals sign in the token have to be escaped in the query and
            // arrive unchanged. A client that sent them wrongly would ask for a page that does not
            // exist.
            EXPECT_EQ(request.get_param_value("continuation-token"), "t/1=");
            response.body = page("<IsTruncated>false</IsTruncated>", "b");
        }
    });
    Settings::Current().ObjectsEndpoint = store.address;
    UseAws();
    Connect();

    const auto listing = Await<ObjectStore::Listing>([&](auto done) { objects->List(kBucket, "save-data/u1/", done); });
    EXPECT_THAT(listing.Value, ElementsAre(ObjectEntry{"a", 1}, ObjectEntry{"b", 1}));
    std::vector<std::string> keys;
    // One key more than two full requests, so the last request holds a single key: 1000, 1000 and
    // 1.
    for (int index = 0; index < 2001; ++index) keys.push_back("save-data/u1/" + std::to_string(index) + ".zip");
    EXPECT_EQ(Await<Status>([&](auto done) { objects->Delete(kBucket, keys, done); }).Error, "");
    EXPECT_THAT(deleted, ElementsAre(1000, 1000, 1));
}

TEST_F(CloudTest, AListingThatWouldNeverEndFails) {
    // Ends after a thousand pages, so that a client that follows it for good is caught rather than waited for.
    constexpr int kPagesAtMost = 1000;
    std::atomic<bool> isTokenNew = false;
    std::atomic<int> pages = 0;
    const FakeServer store([&](const httplib::Request&, httplib::Response& response) {
        const int page = ++pages;
        // Two ways not to end. Either the same token comes back each time, so the client would ask
        // for one page for good, or each page has a new token and only a bound on the pages can
        // stop it.
        const std::string token = isTokenNew ? "t" + std::to_string(page) : "again";
        response.body = Text::Format(
            "<ListBucketResult><IsTruncated>{0}</IsTruncated><NextContinuationToken>{1}</NextContinuationToken>"
            "<Contents><Key>k{2}</Key><Size>1</Size></Contents></ListBucketResult>",
            page < kPagesAtMost ? "true" : "false", token, page);
    });
    Settings::Current().ObjectsEndpoint = store.address;
    UseAws();
    Connect();
    // The service's own way to list, which reports failure by throwing, while the game's store
    // puts it into the answer's Error. Both must hit the same bounds.
    Aws::S3Buckets buckets(store.address, kRegion);

    for (const bool isNew : {false, true}) {
        isTokenNew = isNew;
        pages = 0;
        const auto listing =
            Await<ObjectStore::Listing>([&](auto done) { objects->List(kBucket, "save-data/u1/", done); });
        EXPECT_NE(listing.Error, "") << isNew;
        // A repeated token can be recognised on the second page, the first one that gives back the
        // token it was asked with. New tokens look like honest progress, so there the limit is the
        // bound on pages.
        EXPECT_LE(pages, isNew ? Aws::ListingGuard::MostPages : 2) << isNew;
        // The handler numbers its pages from this count, so it starts again for each listing and
        // the bound is checked for this one alone.
        pages = 0;
        EXPECT_THROW(buckets.List(kBucket, "save-data/u1/"), std::runtime_error) << isNew;
        EXPECT_LE(pages, isNew ? Aws::ListingGuard::MostPages : 2) << isNew;
    }
}

TEST(ListingGuard, KeysBeyondTheBoundFailOnAnyPage) {
    // Just over half of the bound. For a bound of 10 this is 6 entries, so two such pages make 12
    // and exceed it, while the shortened page further down makes 4 + 6 = 10, exactly the bound.
    const std::vector<ObjectEntry> half(Aws::ListingGuard::MostKeys / 2 + 1, ObjectEntry{"k", 1});
    // An empty token marks the last page. The bound must hold there too, and not merely when
    // another page is about to be asked for.
    for (const char* last : {"", "t2"}) {
        Aws::ListingGuard guard;
        std::vector<ObjectEntry> entries;
        EXPECT_EQ(guard.Take({half, "t1"}, entries), std::nullopt);
        EXPECT_EQ(guard.Take({half, last}, entries), "The object store's listing is too long") << last;
    }
    Aws::ListingGuard guard;
    std::vector<ObjectEntry> entries;
    EXPECT_EQ(guard.Take({{half.begin(), half.end() - 2}, "t1"}, entries), std::nullopt);
    EXPECT_EQ(guard.Take({half, ""}, entries), std::nullopt) << "as many as the bound";
}

// A user's archives are deleted with the account, also where the cloud keeps them.
TEST_F(CloudTest, TheLocalWebServiceFindsAndDeletesArchivesInTheCloudsBuckets) {
    const StandIns standIns(scratch.Path());
    Settings::Current().ObjectsEndpoint = "http://127.0.0.1:" + std::to_string(standIns.objectsPort);
    UseAws();
    Connect();
    for (const char* key : {"save-data/u1/0-1.zip", "save-data/u1/1 & <2>.zip", "save-data/u12/0.zip"})
        ASSERT_EQ(Await<Status>([&](auto done) { objects->Put(kBucket, key, "zip", done); }).Error, "");
    // A local folder that hands its work to the cloud's buckets once Share has been called. The
    // objects stored above through the game's client have to be found through it.
    Local::ObjectFolder folder(scratch.Path() / "objects");
    folder.Share(std::make_unique<Aws::S3Buckets>(Settings::Current().ObjectsEndpoint, kRegion));

    const auto archives = folder.List(kBucket, "save-data/u1/");
    EXPECT_THAT(archives,
                ElementsAre(ObjectEntry{"save-data/u1/0-1.zip", 3}, ObjectEntry{"save-data/u1/1 & <2>.zip", 3}));
    for (const ObjectEntry& archive : archives) folder.Delete(kBucket, archive.Key);
    const auto left = Await<ObjectStore::Listing>([&](auto done) { objects->List(kBucket, "save-data/", done); });
    EXPECT_THAT(left.Value, ElementsAre(ObjectEntry{"save-data/u12/0.zip", 3}));
    // A failing listing must throw and not come back empty, or the account's archives would be
    // taken for already deleted.
    EXPECT_THROW(folder.List("no-such-bucket", ""), std::runtime_error);
}

// The local web service keeps the tables that the cloud has in it, so that it and the game see the same documents.
TEST_F(CloudTest, TheLocalWebServiceSharesTheCloudsTables) {
    const StandIns standIns(scratch.Path());
    Settings::Current().DocumentsEndpoint = "http://127.0.0.1:" + std::to_string(standIns.documentsPort);
    UseAws();
    Connect();
    Local::DocumentDatabase database(scratch.Path() / "documents.db");
    database.Share(std::make_unique<Aws::DynamoTables>(Settings::Current().DocumentsEndpoint, kRegion));

    database.Transaction([&] {
        // Things is a table that the cloud has, so this goes there and the game can read it.
        // Accounts is not, so it stays in the local file: the service finds it below, while the
        // game's read of it fails.
        database.Put("Things", "u1", {{"Hourglass", 5}});
        database.Put("Accounts", "u1", {{"Email", "ada@example.org"}});
    });
    EXPECT_EQ(Get("u1").Value, (Document{{"ID", "u1"}, {"Hourglass", 5}}));
    // Two near names for the deletion at the end: "u1_2" belongs to "u1" and goes with it, while
    // "u10" merely begins alike and must stay.
    for (const char* key : {"u1_2", "u10"}) EXPECT_EQ(Put(key, {{"Hourglass", 1}}).Error, "");
    EXPECT_EQ(database.Get("Things", "u1_2"), (Document{{"ID", "u1_2"}, {"Hourglass", 1}}));
    EXPECT_EQ(database.Get("Things", "missing"), std::nullopt);
    EXPECT_EQ(database.Get("Accounts", "u1"), (Document{{"Email", "ada@example.org"}}));
    EXPECT_FALSE(Await<Found>([&](auto done) { documents->Get({"Accounts", "ID", "u1"}, done); }).Ok());
    // An empty key is refused here by throwing, as the game's own Put refuses it with an error.
    EXPECT_THROW(database.Put("Things", "", {}), std::runtime_error);

    // The service's read-then-write of a document that the game writes too holds only over the revision it read.
    Document read = database.Get("Things", "u1_2").value();
    // A second copy of the same read, without a revision. PutRevised writes the new revision into
    // the document it is given, so `read` goes on to 1 while this one stays behind and its write
    // must meet the conflict.
    Document stale = read;
    database.PutRevised("Things", "u1_2", read);
    EXPECT_EQ(RevisionOf(read), 1);
    EXPECT_THROW(database.PutRevised("Things", "u1_2", stale), Local::DocumentDatabase::Conflict);
    // The game sees the document exactly as the service now holds it, revision included, so the
    // refused write changed nothing.
    EXPECT_EQ(Get("u1_2").Value, read);

    // Has to clear both the shared table and the local one: the documents of "u1" in the cloud and
    // the account entry in the file.
    database.DeleteAllOf("u1");
    for (const char* key : {"u1", "u1_2"}) EXPECT_EQ(Get(key).Value, std::nullopt) << key;
    EXPECT_TRUE(Get("u10").Value);
    EXPECT_EQ(database.Get("Accounts", "u1"), std::nullopt);
}

}  // namespace
}  // namespace Nimbra::Backends
