/*
 * Drives the local web service over real HTTP and checks its replies, its stored documents and
 * files, and how long it takes. The fixture sets a virtual clock, starts the services on a scratch
 * folder and installs an HTTP client that carries the server's proof; tests then ask through Get,
 * Send and Post and look into storage through services->Data(). What a test does for a user rests
 * on `id`, which SignIn sets and User, SetUser, Paying and Changing read. Calling Start again
 * within a test acts as a restart: the folder stays, while the settings, the client and the
 * signed-in state are new. Helper classes play the surroundings: another device that writes in
 * between, a cloud that answers late or not at all, and clients that send or read slowly.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <fstream>
#include <thread>

#include "backends/await.h"
#include "backends/aws/dynamo_tables.h"
#include "backends/http/curl_client.h"
#include "backends/local/document_database.h"
#include "backends/local/local_services.h"
#include "backends/local/web/served_file.h"
#include "backends/local/web/web_server.h"
#include "backends/stand_ins.h"
#include "drive/scratch_folder.h"
#include "platform/cipher.h"
#include "platform/clock.h"
#include "platform/cloud/document_json.h"
#include "platform/cloud/revision.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/publisher_token.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace Nimbra::Platform {
namespace {

using Backends::Await;
using Backends::Local::Faults;
using Cloud::Value;
using Codec::ToBase64;
using Http::Fields;
using testing::HasSubstr;
using testing::Not;

constexpr char kEmail[] = "ara@nimbra.example";
// SecretsOutlastARestart searches the stored files for this text, so it has to be one that would
// not turn up in them by chance.
constexpr char kPassword[] = "drizzle-42";
// Linux treats the whole 127 block as loopback, so a socket can bind to these without any setup.
// To the server they are clients with other source addresses than the game. The slow readers pick
// one by index % 4, so a shorter list would be read past its end.
constexpr const char* kOtherAddresses[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};

/// Talks to the local web service over real HTTP, as the game does.
class WebService : public testing::Test {
protected:
    // The clock is set before the service starts, so that times are known from the first one on:
    // the registration test expects 09:00:00 as the creation time, and the last test computes a
    // Unix time from this date.
    WebService() {
        Clock::UseVirtual(DateTime(2030, 3, 1, 9));
        Start();
    }

    // The installed client outlives the fixture unless it is taken out here, and its address and
    // proof belong to a server that ends with `services`. This body runs before the members are
    // destroyed, so the client goes first.
    ~WebService() override { Http::Install(nullptr); }

    // Starts the services, or restarts them on the same folder. What was stored is found again,
    // but the address, the proof and the signed-in users are those of a new server. References
    // into the old services, such as one from Data(), are invalid afterwards.
    void Start() {
        // The old services end before new ones open the same folder. Clearing the settings next
        // makes sure that whatever a test reads from them later was filled in by this start and
        // not left over from the last.
        services.reset();
        settings = {};
        services.emplace(scratch.Path() / "services").StartWebServer(content, settings);
        // Comes last because the address and the proof are known only once the server runs. The
        // proof is tied to that address, so a client kept from before a restart would be refused.
        Http::Install(std::make_shared<Backends::Http::CurlClient>(
            Backends::Http::CurlClient::PrivateHeaders{services->WebAddress(), services->WebProof()}));
    }

    // Await turns the callback interface into a plain return value, so a test reads from top to
    // bottom. The path goes to the content address, while Send and Post use the game server's.
    Http::Response Get(const std::string& path) {
        return Await<Http::Response>([&](auto done) { Http::Get(settings.Global.ContentUrl + path, done); });
    }

    // Reads the server's address at each call, which lets a test put a relay in between by
    // changing the setting. Gives the whole response, for tests that look at the status or expect
    // a body that is not JSON.
    Http::Response Send(const std::string& path, const Fields& form) {
        return Await<Http::Response>([&](auto done) { Http::Post(settings.Global.GameServerUrl + path, form, done); });
    }

    // Takes the body as JSON whatever the status is. A body that does not parse makes value()
    // throw and ends the test, so refusals are checked through Send instead.
    Json Post(const std::string& path, const Fields& form) { return ParseJson(Send(path, form).Body).value(); }

    // Gives "vector;ciphertext", both in Base64, the form in which the service takes passwords and
    // session ids. The 16 bytes of the vector are drawn anew each time, so two calls with one text
    // differ. The key is read from the settings at the call, so it is the one of the server that
    // runs now.
    std::string Enciphered(const std::string& text) {
        const std::string vector = Random::SecureBytes(16);
        return ToBase64(vector) + ";" +
               ToBase64(*Cipher::Encrypt(text, *Codec::FromBase64(settings.CipherKey), vector));
    }

    // Puts the account's fields in front of `more`, which keeps its own order. The password is
    // given in the clear and enciphered here, so a caller that enciphers it first would send it
    // wrapped twice.
    Fields As(const std::string& email, const std::string& password, Fields more = {}) {
        more.insert(more.begin(), {{"email", email}, {"password", Enciphered(password)}});
        return more;
    }

    Json Register(const std::string& email, const std::string& password, const char* isGuest = "0") {
        return Post("/register", As(email, password, {{"is_guest", isGuest}}));
    }

    Json Login(const std::string& email = kEmail, const std::string& password = kPassword) {
        return Post("/login", As(email, password));
    }

    // Signs in by a session id instead of a password. The address is fixed to kEmail, so it fits
    // the sessions of that account alone.
    Json Resume(const std::string& sessionId) {
        return Post("/login/auto", {{"email", kEmail}, {"session_id", Enciphered(sessionId)}});
    }

    // The registration's reply is ignored on purpose: where the account exists already it is
    // refused and the login still works, as in the first test. Sets `id`, which the helpers below
    // put into their forms. A new account starts with 30 hourglasses, and many sums in the tests
    // count from there.
    Json SignIn() {
        Register(kEmail, kPassword);
        Json reply = Login();
        id = reply["user_id"];
        return reply;
    }

    // The form of a purchase under /user/. The user id travels in Base64 here, while routes such
    // as /session/refresh take it plain; the price stays plain text, so that a test can send
    // "free" or "-1".
    Fields Paying(const std::string& price, Fields more = {}) {
        more.insert(more.begin(), {{"user_id", ToBase64(id)}, {"hourglass_cost", price}});
        return more;
    }

    // The reply's "result" is itself JSON written into a string, so it is compared as text, order
    // of fields included. `what` is the part of the path after /user/.
    std::string Buy(const std::string& what, const std::string& price, const Fields& more = {}) {
        return JsonString(Post("/user/" + what, Paying(price, more)), "result");
    }

    // The form of a change of balances. Both amounts are signed differences and not new totals:
    // ("-4", "3") takes four hourglasses and adds three hearts, which are stored as LTH. All three
    // values go in Base64.
    Fields Changing(const std::string& hourglasses, const std::string& hearts, Fields more = {}) {
        more.insert(
            more.begin(),
            {{"user_id", ToBase64(id)}, {"hourglass", ToBase64(hourglasses)}, {"lift_time_heart", ToBase64(hearts)}});
        return more;
    }

    /// The spend of a paid call, the one that can be given back.
    Fields Calling(const std::string& price) {
        return Changing("-" + price, "0", {{"action_name", ToBase64("hourglass.make_phonecall")}});
    }

    // Gives a form the id by which the service knows a repeat. Without one, sending the same form
    // twice makes the change twice.
    static Fields Named(Fields form, const std::string& requestId) {
        form.emplace_back("request_id", requestId);
        return form;
    }

    // Reads through the same document store as the service, so it also sees the tables that a test
    // has shared from elsewhere, and it counts as a read there. Throws where the user's document
    // does not exist.
    Cloud::Document User() { return services->Data().documents.Get("User", id).value(); }

    // Reads the whole document, changes one attribute and writes all of it back, so the other
    // attributes stay. A test calls it between requests: a change that the service made between
    // the read and the write would be lost.
    void SetUser(const std::string& name, const Value& value) {
        Cloud::Document user = User();
        user[name] = value;
        services->Data().documents.Put("User", id, user);
    }

    // Replaces the whole file, so whatever an earlier call announced and this one leaves out is no
    // longer announced. Tests call it while the server runs and expect the next request to follow
    // it.
    void Announce(const std::string& events) { Files::Write(content / "events.json", events); }

    // Declared first since `content` and the services' folder lie in it, and members are destroyed
    // in reverse order: the services end before the folder under them goes.
    Drive::ScratchFolder scratch;
    const Files::Path content = scratch.Path() / "content";
    // A reference to the settings that the game's own code reads, so assigning to it in Start
    // changes them for the whole process. A test that wants the old values must copy them.
    Settings& settings = Settings::Current();
    std::optional<Backends::Local::LocalServices> services;
    std::string id;
};

TEST_F(WebService, RegistrationMakesTheDocumentsAndLoginTellsFailuresApart) {
    // Login tells an unknown address (-1) from a wrong password (-2). Registration tells an
    // unusable address (4), an unusable password (5), a taken address (3) and success (1), with
    // the 30 hourglasses of a new account in "fhg".
    EXPECT_EQ(JsonText(Login()), R"({"code":-1,"banned":0,"update":0,"terms_check":false})");
    EXPECT_EQ(JsonText(Register("no address", kPassword)), R"({"code":4,"fhg":0})");
    EXPECT_EQ(Register(kEmail, "short")["code"], 5);
    EXPECT_EQ(Register(kEmail, "not the guests'", "1")["code"], 5);
    EXPECT_EQ(JsonText(Register(kEmail, kPassword)), R"({"code":1,"fhg":30})");
    // The same address in other capitals is taken too, so letter case does not make a second
    // account.
    EXPECT_EQ(Register("ARA@nimbra.example", kPassword)["code"], 3);
    EXPECT_EQ(Login(kEmail, "wrong")["code"], -2);
    // The right password, but not enciphered: it is answered like a wrong one.
    EXPECT_EQ(Post("/login", {{"email", kEmail}, {"password", kPassword}})["code"], -2);

    const Json login = SignIn();
    EXPECT_EQ(login["create_time"], "2030-03-01 09:00:00");
    // Keys of a user's other documents are the id, an underscore and a suffix, and a deletion goes
    // by that pattern. An id with an underscore in it could read as another user's key.
    EXPECT_THAT(id, testing::Not(HasSubstr("_")));
    EXPECT_THAT(User(), testing::IsSupersetOf(Cloud::Document{{"ID", id},
                                                              {"Email", kEmail},
                                                              {"Name", ""},
                                                              {"TZ", ""},
                                                              {"Hourglass", 30},
                                                              {"ABS", false},
                                                              {"S1E", "0000000"},
                                                              {"RC", "0000000"}}));
    EXPECT_TRUE(services->Data().documents.Get("UserMeta", id));

    // A restart forgets who is signed in, so the bare user id is refused with 403. The session id
    // from before still resumes the session, after which the same refresh gives a token.
    Start();
    EXPECT_EQ(Send("/session/refresh", {{"user_id", id}}).Status, 403);
    EXPECT_EQ(Resume("guessed")["code"], -3);
    EXPECT_EQ(Resume(login["session_id"])["code"], 1);
    EXPECT_NE(JsonString(Post("/session/refresh", {{"user_id", id}}), "token"), "");
}

TEST_F(WebService, SecretsOutlastARestartAndAreNeverKeptInTheClear) {
    const std::string sessionId = SignIn()["session_id"];
    // The same password gives each account its own hash.
    Register("twin@nimbra.example", kPassword);
    // Two steps, as the service stores it: the address leads to the account's id, and the id to
    // the account with its hash.
    const auto hashOf = [&](const std::string& email) {
        auto& documents = services->Data().documents;
        const auto name = documents.Get("AccountName", "email:" + email).value();
        return documents.Get("Account", *Cloud::Attribute(name, "ID").AsString()).value().at("PasswordHash").AsString();
    };
    EXPECT_NE(hashOf(kEmail), hashOf("twin@nimbra.example"));
    // Up to here the requests are two registrations and a login, and each carries a password, so
    // each entry must show it hidden. A request without a password added above would fail this
    // loop. The expected text is "(hidden)" as form encoding writes it.
    for (const auto& request : services->Requests().Entries())
        EXPECT_THAT(Http::EncodeForm(request.Fields), HasSubstr("password=%28hidden%29"));
    // A copy, since `settings` is a reference that Start overwrites. The key and the guests'
    // password must be the same after the restart: a guest account that the game made earlier
    // could not log in otherwise.
    const Settings before = settings;
    Start();
    EXPECT_EQ(settings.CipherKey + settings.GuestPassword, before.CipherKey + before.GuestPassword);

    using std::filesystem::perms;
    // Owner-only rights: 0700 for the folder and 0600 for the file that holds the secrets.
    EXPECT_EQ(status(services->Folder()).permissions(), perms::owner_all);
    EXPECT_EQ(status(services->Folder() / "secrets.json").permissions(), perms::owner_read | perms::owner_write);
    // Compares raw bytes of each file, the database's included, so a password or session id kept
    // there as plain text is found without knowing the file's format.
    for (const Files::Path& file : Files::ListRecursive(services->Folder())) {
        EXPECT_FALSE(Text::Contains(*Files::Read(file), kPassword) || Text::Contains(*Files::Read(file), sessionId))
            << file;
    }
}

TEST_F(WebService, AGuestBecomesAMemberWhoChangesAndDeletesTheAccount) {
    const std::string guest = "device@" + settings.GuestDomain;
    Register("taken@nimbra.example", kPassword);
    Register(guest, settings.GuestPassword, "1");
    id = Login(guest, settings.GuestPassword)["user_id"];
    // Turns the guest's account into a member's, proving it with the guest's address and password.
    // The user id stays: after the second call, the document under the same `id` holds the new
    // address, and the guest's address is unknown to Login.
    const auto convert = [&](const char* email) {
        return Post(
            "/account/guest/update",
            As(guest, settings.GuestPassword, {{"new_email", email}, {"new_password", Enciphered(kPassword)}}))["code"];
    };
    EXPECT_EQ(convert("taken@nimbra.example"), 3);
    EXPECT_EQ(convert(kEmail), 1);
    EXPECT_EQ(User()["Email"], kEmail);
    EXPECT_EQ(Login(guest, settings.GuestPassword)["code"], -1);

    // Two logins give two sessions. The password change further down ends the earlier one with -3
    // and leaves the later one usable, so the order of these two lines decides which is which.
    const std::string otherDevice = Login()["session_id"];
    const std::string thisDevice = Login()["session_id"];
    EXPECT_EQ(
        Post("/account/password/update", As(kEmail, "wrong", {{"new_password", Enciphered("downpour-7")}}))["code"], 0);
    EXPECT_EQ(
        Post("/account/password/update", As(kEmail, kPassword, {{"new_password", Enciphered("downpour-7")}}))["code"],
        1);
    EXPECT_EQ(Resume(otherDevice)["code"], -3);
    EXPECT_EQ(Resume(thisDevice)["code"], 1);
    // A user id instead of the password does not suffice to change the address, even though this
    // user is signed in.
    EXPECT_EQ(Post("/account/email/update",
                   {{"email", kEmail}, {"user_id", id}, {"new_email", "thief@nimbra.example"}})["code"],
              0);
    EXPECT_EQ(Post("/account/email/update", As(kEmail, "downpour-7", {{"new_email", "new@nimbra.example"}}))["code"],
              1);

    auto& stores = services->Data();
    // The second key belongs to a longer id that merely begins with this one, as "70_0" beside
    // "7_0". A deletion by plain prefix would take it along, and the check after the deletion
    // would find it gone.
    for (const std::string& key : {id + "_0", id + "0_0"}) stores.documents.Put("SaveState", key, {});
    stores.objects.Put(settings.Global.Bucket, "save-data/" + id + "/0.zip", "slot");
    // The password from before the change is refused, so the deletion follows the current address
    // and the current password, and nothing has been deleted when the next line asks properly.
    EXPECT_EQ(Post("/account/delete", As("new@nimbra.example", kPassword))["code"], 0);
    EXPECT_EQ(Post("/account/delete", As("new@nimbra.example", "downpour-7"))["code"], 1);
    EXPECT_FALSE(stores.documents.Get("User", id) || stores.documents.Get("SaveState", id + "_0"));
    EXPECT_TRUE(stores.documents.Get("SaveState", id + "0_0"));
    EXPECT_TRUE(stores.objects.List(settings.Global.Bucket, "").empty());
}

TEST_F(WebService, TheMailedPasswordWorksWithoutLockingTheOwnerOut) {
    SignIn();
    EXPECT_EQ(Post("/account/password/forgot", {{"email", "nobody@nimbra.example"}})["code"], 0);
    EXPECT_EQ(Post("/account/password/forgot", {{"email", kEmail}})["code"], 1);
    // Mail is written as a file into a folder, so the test can read it. at(0) throws if none was
    // written.
    const std::string mail = *Files::Read(Files::List(services->Folder() / "mail").at(0));
    // The new password is the last line of the mail; Trim first, or a final line break would leave
    // an empty last line. The following login shows that the old password goes on working beside
    // it.
    EXPECT_EQ(Login(kEmail, Text::Split(Text::Trim(mail), '\n').back())["code"], 1);
    EXPECT_EQ(Login()["code"], 1);
}

TEST_F(WebService, ALoginWithoutAPasswordNeedsThePublishersWord) {
    const auto login = [&](const char* email, const char* userId, const std::string& token, const char* device) {
        return Post("/login", {{"email", email}, {"user_id", userId}, {"token", token}, {"uuid", device}});
    };
    SignIn();
    // No registration came before: a token that fits the user id is enough to make the account,
    // and the reply says so with "register". The next line comes from another device and reaches
    // the same account, so the device plays no part here.
    const Json first = login("kit@tellwick.example", "77", PublisherToken("77"), "here");
    EXPECT_EQ(first["register"], true);
    EXPECT_EQ(login("kit@tellwick.example", "77", PublisherToken("77"), "there")["user_id"], first["user_id"]);
    // A token made for 78 does not vouch for 77. Without a token, a user id that is repeated as
    // the device does not open the account either, nor does a fitting token open one that has a
    // password.
    EXPECT_EQ(login("kit@tellwick.example", "77", PublisherToken("78"), "here")["code"], 0);
    EXPECT_EQ(login("kit@tellwick.example", "77", "", "77")["code"], -2);
    EXPECT_EQ(login(kEmail, "78", PublisherToken("78"), "here")["code"], -2);
    // With no token, a user id equal to the device's id stands for the device itself. The typed
    // name then belongs to the device that used it first, and a second device with the same name
    // gets -2.
    EXPECT_EQ(login("typed name", "here", "", "here")["code"], 1);
    EXPECT_EQ(login("typed name", "there", "", "there")["code"], -2);
}

TEST_F(WebService, TermsBansAndOldVersionsHoldALoginBack) {
    Announce(R"({"terms_version": 1, "unban_compensation": 10})");
    const Json first = SignIn();
    EXPECT_EQ(first["terms_check"], true);
    EXPECT_EQ(Post("/terms/refresh", {{"email", kEmail}})["code"], true);
    EXPECT_EQ(Login()["terms_check"], false);

    // Even a ban needs a real session id, so one player cannot have another banned by knowing the
    // address.
    EXPECT_EQ(Post("/account/ban", {{"email", kEmail}, {"session_id", Enciphered("guessed")}})["code"], 0);
    EXPECT_EQ(Post("/account/ban", {{"email", kEmail}, {"session_id", Enciphered(first["session_id"])}})["code"], 1);
    const Json banned = Login();
    EXPECT_TRUE(banned["banned"] == 1 && !banned.contains("session_id"));
    // The first call lifts the ban and credits 10; the second finds nothing to lift and credits 0.
    // The balance shows it: 30 + 10 = 40.
    for (const int compensation : {10, 0}) {
        EXPECT_EQ(Post("/account/unban", {{"user_id", id}, {"enabled_compensation", "1"}})["compensation"],
                  compensation);
    }
    EXPECT_EQ(User()["Hourglass"], 40);

    // Two ways to hold an old game back: a bundle number below the minimum sets "update" in the
    // login's reply, and a closed version gets a row of its own in the server list.
    Announce(R"({"minimum_bundle": 2, "closed_versions": ["0.9"]})");
    EXPECT_EQ(Post("/login", As(kEmail, kPassword, {{"bundle", "1"}}))["update"], 1);
    EXPECT_THAT(Get("/server-info/ServerInfo_tw.csv").Body,
                HasSubstr("\ntrue,0.9,Taiwan_Live," + settings.Regional.GameServerUrl));
}

TEST_F(WebService, EveryUnlockIsStoredBeforeItsReplyAndPaidForOnce) {
    // The nine rows cost 2 each and are bought once: 30 falls to 12, the save slot leaves 10 and
    // the reset takes the rest. Another row here needs a larger balance to start from.
    const struct {
        const char* what;
        Fields fields;
        const char* result;
    } unlocks[] = {
        {"open_after_ending", {{"item_index", "4"}}, R"("AE":"00001")"},
        {"open_valentine_day", {{"item_index", "0"}}, R"("AE_VD":"10000")"},
        {"open_special_item", {{"special_index", "6"}}, R"("SPECIAL":"0100001")"},
        {"open_nerithbehind_story", {{"ep_index", "1"}}, R"("BEHINDSTORY":"01000000")"},
        {"open_secret_episode", {{"ep_type", "se2"}, {"ep_index", "2"}}, R"("S2E":"0010000")"},
        {"open_seasonal", {{"item_index", "1"}, {"photo_index", "-1"}}, R"("SEASONAL_BUY":"010000000000000")"},
        {"open_v_after",
         {{"chatroom_index", "7"}, {"AE_V_S_G", "100000/000000/0/0"}},
         R"("AE_V_E_B":"00000001","AE_V_S_G":"100000/000000/0/0")"},
        {"open_deep_story", {}, R"("DS":true)"},
        {"open_another_story", {}, R"("AsSorel":true,"AS":true)"},
    };
    SignIn();
    SetUser("Name", "written by the game");
    // Shorter than the service writes it: opening index 6 must fill the gap with zeros and keep
    // the 1 that is there, "01" becoming "0100001". The line below has a 3 in the last place,
    // which opening index 7 turns into 1.
    SetUser("SPECIAL", "01");
    SetUser("AE_V_E_B", "00000003");
    SetUser("AE_V_C_J", "110000");
    int balance = 30;
    for (const auto& unlock : unlocks) {
        // The price comes off the expected balance once for each unlock, before the inner loop, so
        // the second purchase must answer with the very same text and cost nothing, although it
        // has no request id.
        const std::string result = Text::Format(R"({{"Hourglass":{0},{1}}})", balance -= 2, unlock.result);
        for (int time = 0; time < 2; ++time) EXPECT_EQ(Buy(unlock.what, "2", unlock.fields), result);
        EXPECT_EQ(User()["Hourglass"], balance);
    }
    EXPECT_EQ(Buy("unlock_save_slot", "2"), R"({"Hourglass":10,"SSPurchased":1})");
    EXPECT_EQ(Buy("reset_v_after", "10"), R"({"Hourglass":0,"AE_V_C_J":"000000","AE_V_C_F":"000000"})");
    EXPECT_EQ(User()["Name"], "written by the game");
}

TEST_F(WebService, ARepeatedRequestIsAnsweredAsTheFirstWasAndChangesNothingAgain) {
    Announce(R"({"update_reward": {"id": "u", "hourglass": 3}})");
    SignIn();
    SetUser("Hourglass", 50);
    const auto once = [](Fields form, const char* requestId) {
        form.emplace_back("request_id", requestId);
        return form;
    };
    // Five routes that change balances, each with an id. Together they take 50 to 50 - 7 + 2 - 4 -
    // 6 + 3 = 38 hourglasses, and the hearts to 5 + 1 = 6.
    const struct {
        const char* path;
        Fields form;
    } requests[] = {
        {"/token/update", once(Changing("-7", "5"), "chat-0001-a")},
        {"/user/space_chip_update_reward",
         once(Changing("2", "1", {{"SST", "noon"}, {"ABS", "1"}, {"ASS", "0"}}), "ship-0001-a")},
        {"/user/unlock_save_slot", once(Paying("4"), "slot-0001-a")},
        {"/user/open_deep_story", once(Paying("6"), "deep-0001-a")},
        {"/update_reward", once({{"user_id", id}}, "reward-0001-a")},
    };
    std::vector<Json> first;
    for (const auto& request : requests) first.push_back(Post(request.path, request.form));
    const Cloud::Document after = User();
    EXPECT_EQ(after.at("Hourglass"), 50 - 7 + 2 - 4 - 6 + 3);
    EXPECT_EQ(after.at("LTH"), 6);
    // A repeat tells the balances of now, and the revision that they are of.
    for (Json& reply : first) {
        // A reply without "result" is expected back word for word. The others are brought up to
        // the balances after all five changes: "result" is JSON within a string, so it is parsed,
        // corrected and written out again.
        if (!reply.contains("result")) continue;
        if (reply.contains("revision")) reply["revision"] = Cloud::RevisionOf(after);
        Json result = ParseJson(JsonString(reply, "result")).value();
        for (const char* balance : {"Hourglass", "LTH"}) {
            if (result.contains(balance)) result[balance] = after.at(balance).AsInt().value();
        }
        reply["result"] = JsonText(result);
    }

    // Again at once, as after a lost reply, and again after a restart, as from a game that was killed meanwhile.
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts);
        // The ids must have been stored to survive this. The login is needed because a restarted
        // server knows no signed-in user and would answer 403 before it looked at the id.
        if (restarts) {
            Start();
            Login();
        }
        for (size_t index = 0; index < std::size(requests); ++index)
            EXPECT_EQ(Post(requests[index].path, requests[index].form), first[index]) << requests[index].path;
        EXPECT_EQ(User(), after);
    }

    // Another id is another request; an id is kept for its own user only, and must look like one.
    EXPECT_EQ(Post("/token/update", once(Changing("-7", "0"), "chat-0002-a"))["code"], 1);
    // 38 - 7 = 31. The two requests after this have ids with characters or a length that are not
    // allowed, and they must leave the balance at 31.
    EXPECT_EQ(User()["Hourglass"], 31);
    EXPECT_EQ(Send("/token/update", once(Changing("1", "0"), "chat 1; drop")).Status, 400);
    EXPECT_EQ(Send("/token/update", once(Changing("1", "0"), std::string(65, 'a').c_str())).Status, 400);
    EXPECT_EQ(User()["Hourglass"], 31);
}

TEST_F(WebService, AnIdIsKeptWithItsRequestAndARepeatTellsTheBalancesOfNow) {
    SignIn();
    SetUser("Hourglass", 50);
    const auto named = [](Fields form) {
        form.emplace_back("request_id", "spend-0001-a");
        return form;
    };
    // 50 - 6 = 44 the first time. Then 4 are spent and 10 more, so the repeat must show 30:
    // neither the 44 of the first answer nor a second deduction to 24.
    const auto deepStory = [&] { return JsonString(Post("/user/open_deep_story", named(Paying("6"))), "result"); };
    EXPECT_EQ(deepStory(), R"({"Hourglass":44,"DS":true})");
    EXPECT_EQ(Post("/token/update", Changing("-4", "3"))["code"], 1);
    EXPECT_EQ(Buy("open_another_story", "10"), R"({"Hourglass":30,"AsSorel":true,"AS":true})");

    // The repeat is answered as the first was, but with what the user has now, which the game copies.
    EXPECT_EQ(deepStory(), R"({"Hourglass":30,"DS":true})");
    // The same id with another path, or another value of a field that the route read, is another request, and is
    // refused; a field that the route does not read is no part of it.
    const std::pair<const char*, Fields> others[] = {
        {"/user/open_another_story", named(Paying("6"))},
        {"/user/open_deep_story", named(Paying("7"))},
        {"/token/update", named(Changing("-6", "0"))},
    };
    for (const auto& [path, form] : others) EXPECT_EQ(Send(path, form).Status, 409) << path;
    // The route for the deep story does not read item_index, so this counts as the same request
    // and is answered, where the three above were refused with 409.
    EXPECT_EQ(JsonString(Post("/user/open_deep_story", named(Paying("6", {{"item_index", "1"}}))), "result"),
              R"({"Hourglass":30,"DS":true})");
    EXPECT_EQ(User()["Hourglass"], 30);
    EXPECT_EQ(User()["LTH"], 3);
}

TEST_F(WebService, ARoomsHeartsAskedAgainWithAnotherAmountTakeThePlaceOfThoseCounted) {
    SignIn();
    SetUser("LTH", 5);
    // Each form has the same id, so for the service they are one play of one room whose amount
    // changes.
    const auto hearts = [this](const std::string& amount, const std::string& hourglasses = "0") {
        Fields form = Changing(hourglasses, amount);
        form.emplace_back("request_id", "room-0001-a");
        return form;
    };
    // A room killed after the service counted it, played again with other answers, then with the first ones.
    for (const auto& [amount, after] : {std::pair{"5", 10}, {"4", 9}, {"5", 10}, {"4", 9}, {"4", 9}}) {
        // From 5 hearts, a play of 5 gives 10. Asked again with 4, the service moves the balance
        // by the difference of -1 to 9, not by another 4, and the same amount twice moves nothing.
        EXPECT_EQ(Post("/token/update", hearts(amount))["code"], 1) << amount;
        EXPECT_EQ(User()["LTH"], after) << amount;
    }
    // Only the hearts may differ, within what a balance holds; a refusal changes nothing, and the id goes on.
    EXPECT_EQ(Send("/token/update", hearts("4", "-1")).Status, 409);
    // The play stands at 4. Asking for 2147483647, the largest 32-bit integer, would add nearly
    // all of that to 1,100 and pass the range, so it is refused. The 5 asked afterwards still
    // counts from 4, which gives 1,101.
    SetUser("LTH", 1'100);
    const Http::Response huge = Send("/token/update", hearts("2147483647"));
    EXPECT_EQ(huge.Status, 400);
    EXPECT_THAT(huge.Body, HasSubstr("The hearts are out of range"));
    EXPECT_EQ(User()["LTH"], 1'100);
    EXPECT_EQ(Post("/token/update", hearts("5"))["code"], 1);
    EXPECT_EQ(User()["LTH"], 1'101);

    // Hearts traded away since go no lower than nothing, and what the play moved the balance by is what counts from
    // then on: asked again for what it had first, it gives back no more than it took.
    SetUser("LTH", 2);
    // The play stands at 5 and the balance at 2. Asking 1 means -4, but only 2 can be taken, so
    // the play stands at 3. Asking 3 then moves nothing, and asking 1 finds nothing to take and
    // leaves it at 3. Asking 5 gives 2 and the play stands at 5 again, and asking 0 takes those 2.
    for (const auto& [amount, after] : {std::pair{"1", 0}, {"3", 0}, {"1", 0}, {"5", 2}, {"0", 0}}) {
        EXPECT_EQ(Post("/token/update", hearts(amount))["code"], 1) << amount;
        EXPECT_EQ(User()["LTH"], after) << amount;
    }
    // A play of 300 whose hearts were all traded away, asked again at nothing and then at 300, never gains them back.
    const auto play = [this](const std::string& amount) { return Named(Changing("0", amount), "room-0002-a"); };
    SetUser("LTH", 0);
    EXPECT_EQ(Post("/token/update", play("300"))["code"], 1);
    SetUser("LTH", 0);
    // With the balance at 0, asking 0 takes nothing, so the play still stands at 300 and asking
    // 300 adds nothing. Had the service noted the amount asked instead of the amount moved, the
    // second step would give 300 hearts.
    for (const char* amount : {"0", "300", "0", "300"}) {
        EXPECT_EQ(Post("/token/update", play(amount))["code"], 1) << amount;
        EXPECT_EQ(User()["LTH"], 0) << amount;
    }
}

TEST_F(WebService, AnAnswerOutlastsAnyNumberOfNewerOnesAndARefusalIsNotKept) {
    SignIn();
    SetUser("Hourglass", 3);
    SetUser("LTH", 0);
    const auto named = [](Fields form, const std::string& requestId) {
        form.emplace_back("request_id", requestId);
        return form;
    };
    // Too little: refused, and the same request is met once the balance allows it.
    EXPECT_EQ(Post("/token/update", named(Changing("-5", "0"), "spend-0001-a"))["code"], 0);
    // The refusal was not stored under the id, or this second attempt would get the code 0 again
    // instead of being carried out: 10 - 5 = 5.
    SetUser("Hourglass", 10);
    EXPECT_EQ(Post("/token/update", named(Changing("-5", "0"), "spend-0001-a"))["code"], 1);
    EXPECT_EQ(User()["Hourglass"], 5);
    // A hundred later requests, each with its own id and one heart, stand between the spend and
    // its repeat. Both the spend and the first of the hundred must still be known afterwards, or
    // the balances would move to 0 and 101.
    for (int newer = 0; newer < 100; ++newer)
        EXPECT_EQ(Post("/token/update", named(Changing("0", "1"), "hearts-" + std::to_string(1000 + newer)))["code"],
                  1);
    EXPECT_EQ(User()["LTH"], 100);
    EXPECT_EQ(Post("/token/update", named(Changing("-5", "0"), "spend-0001-a"))["code"], 1);
    EXPECT_EQ(Post("/token/update", named(Changing("0", "1"), "hearts-1000"))["code"], 1);
    EXPECT_EQ(User()["Hourglass"], 5);
    EXPECT_EQ(User()["LTH"], 100);
}

TEST_F(WebService, ASpendIsGivenBackOnceAndItsIdIsRefusedFromThen) {
    SignIn();
    SetUser("Hourglass", 24);
    const auto named = [](Fields form, const std::string& requestId) {
        form.emplace_back("request_id", requestId);
        return form;
    };
    // A refund names two ids: that of the spend to give back, and its own, by which a repeat of
    // the refund is known.
    const auto refund = [&](const std::string& spend, const std::string& requestId) {
        return Post("/token/refund",
                    {{"user_id", ToBase64(id)}, {"spend_request_id", spend}, {"request_id", requestId}});
    };
    const Fields call = named(Calling("5"), "call-0001-a");
    EXPECT_EQ(Post("/token/update", call)["code"], 1);
    EXPECT_EQ(User()["Hourglass"], 19);
    // Given back once, however often it is asked, under its own id or another.
    EXPECT_EQ(refund("call-0001-a", "refund-0001-a"), Json({{"code", 1}, {"refunded", 5}}));
    // The same refund asked again gets its first answer, 5, without a second credit. Under a new
    // id it is a new request, which finds nothing left to give back and says 0. The balance stays
    // at 19 + 5 = 24.
    EXPECT_EQ(refund("call-0001-a", "refund-0001-a"), Json({{"code", 1}, {"refunded", 5}}));
    EXPECT_EQ(refund("call-0001-a", "refund-0002-a"), Json({{"code", 1}, {"refunded", 0}}));
    EXPECT_EQ(User()["Hourglass"], 24);
    // The spend sent again is refused, and so is one that arrives only after it was withdrawn.
    EXPECT_EQ(Send("/token/update", call).Status, 409);
    // This spend has never arrived. The refund answers 0 but marks the id as withdrawn, so the
    // spend is refused when it does come late; otherwise the player would pay for a call that the
    // game has given up.
    EXPECT_EQ(refund("call-0002-a", "refund-0003-a"), Json({{"code", 1}, {"refunded", 0}}));
    EXPECT_EQ(Send("/token/update", named(Calling("5"), "call-0002-a")).Status, 409);
    // Only a paid call's spend is given back: not hearts, nor a spend that bought something, which stays bought.
    SetUser("Hourglass", 100);
    const std::pair<const char*, Fields> others[] = {
        {"/token/update", named(Changing("0", "3"), "hearts-0001-a")},
        {"/token/update", named(Changing("-4", "0", {{"action_name", ToBase64("hourglass.open_day")}}), "day-0001-a")},
        {"/token/update", named(Changing("-4", "0"), "unnamed-0001-a")},
        {"/token/update",
         named(Changing("-50", "0", {{"action_name", ToBase64("hourglass.open_sorel_after_dlc")}}), "after-0001-a")},
        {"/user/open_deep_story", named(Paying("6"), "deep-0001-a")},
    };
    for (const auto& [path, form] : others) ASSERT_EQ(Post(path, form)["code"], 1) << path;
    // 100 - 4 - 4 - 50 - 6 = 36. The row with hearts costs none. The same sum after the refunds
    // shows that none of the five was given back.
    EXPECT_EQ(User()["Hourglass"], 100 - 4 - 4 - 50 - 6);
    for (const auto& [path, form] : others) {
        // Takes the id back out of the form: the search compares the names, the first half of each
        // pair, and `second` is the value. Each form has one, so the result is used without a
        // check for the end.
        const std::string spend = std::ranges::find(form, "request_id", &Fields::value_type::first)->second;
        EXPECT_EQ(refund(spend, "refund-of-" + spend), Json({{"code", 1}, {"refunded", 0}})) << spend;
    }
    EXPECT_EQ(User()["Hourglass"], 100 - 4 - 4 - 50 - 6);
    EXPECT_EQ(User()["IsIvrelAfterBuy"], true);
    EXPECT_EQ(User()["DS"], true);
    EXPECT_EQ(Send("/token/refund", {{"user_id", ToBase64(id)}, {"spend_request_id", "no"}}).Status, 400);
}

TEST_F(WebService, AnIdIsKeptForItsOwnAccountAndGoesWithIt) {
    const std::string requestId = "same-0001-a";
    SignIn();
    const std::string first = id;
    // The first account uses the id, and from here on the second one uses the same text.
    EXPECT_EQ(Post("/token/update", Named(Changing("7", "0"), requestId))["code"], 1);
    Register("other@nimbra.example", kPassword);
    id = Login("other@nimbra.example")["user_id"];
    // The first pass is new for this account and adds 7; the second is a repeat and adds nothing,
    // so 30 + 7 = 37. An id shared between accounts would leave it at 30.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(Post("/token/update", Named(Changing("7", "0"), requestId))["code"], 1);
    EXPECT_EQ(User()["Hourglass"], 37);

    auto& documents = services->Data().documents;
    // Answers are stored under the user's id, an underscore and the request id, which is what lets
    // a deletion find them. After the account is deleted its own answer is gone, and the other
    // user's, with the same request id, remains.
    ASSERT_TRUE(documents.Get("AnsweredRequest", id + "_" + requestId));
    EXPECT_EQ(Post("/account/delete", As("other@nimbra.example", kPassword))["code"], 1);
    EXPECT_FALSE(documents.Get("AnsweredRequest", id + "_" + requestId));
    EXPECT_TRUE(documents.Get("AnsweredRequest", first + "_" + requestId));
}

TEST_F(WebService, AnAnswerKeepsWhatItRestsOnAndEachUserKeepsTheLatestOnly) {
    SignIn();
    SetUser("Hourglass", 0);
    // Where the answer to the request of this number is stored. The number has five digits, such
    // as "kept-00001", and must be written as in `credit`, or the look-ups would miss.
    const auto key = [this](int number) { return id + "_" + fmt::format("kept-{:05}", number); };
    const auto credit = [this](int number, Fields more = {}) {
        return Post("/token/update", Named(Changing("1", "0", std::move(more)), fmt::format("kept-{:05}", number)));
    };
    // A field that the answer does not read is not kept, and a repeat without it is the same request.
    ASSERT_EQ(credit(0, {{"padding", std::string(8'000, 'x')}})["code"], 1);
    // Looks at the stored answer itself. Padding of 8,000 bytes must not have gone in: the
    // document stays under 300 bytes, and leaving the padding out of the repeat does not make it
    // another request.
    const Cloud::Document answer = services->Data().documents.Get("AnsweredRequest", key(0)).value();
    EXPECT_THAT(Cloud::Attribute(answer, "Request").AsString().value_or(""), Not(HasSubstr("padding")));
    EXPECT_LT(JsonText(Cloud::DocumentToJson(answer)).size(), 300U);
    EXPECT_EQ(credit(0)["code"], 1);
    EXPECT_EQ(User()["Hourglass"], 1);
    // A field that it reads is kept, and so may hold no more than 256 bytes.
    const Http::Response tooLong = Send(
        "/token/update", Named(Changing("1", "0", {{"action_name", ToBase64(std::string(300, 'a'))}}), "kept-long"));
    EXPECT_EQ(tooLong.Status, 400);
    EXPECT_EQ(User()["Hourglass"], 1);

    // With number 0 that makes 1,001 answers, one more than a user keeps, so number 0 is dropped
    // and number 1 is the oldest left. The refused long request takes no place among them. The
    // balance is 1 + 1,000, and a repeat of number 1 still adds nothing.
    for (int number = 1; number <= 1'000; ++number) ASSERT_EQ(credit(number)["code"], 1) << number;
    EXPECT_EQ(User()["Hourglass"], 1'001);
    EXPECT_FALSE(services->Data().documents.Get("AnsweredRequest", key(0)));
    EXPECT_TRUE(services->Data().documents.Get("AnsweredRequest", key(1)));
    EXPECT_EQ(credit(1)["code"], 1);
    EXPECT_EQ(User()["Hourglass"], 1'001);
}

TEST(DocumentDatabase, AUsersDeletionTakesItsDocumentsInEveryTableAndNoOneElses) {
    Drive::ScratchFolder scratch;
    Backends::Local::DocumentDatabase documents(scratch.Path() / "documents.db");
    const std::vector<std::string> theirs{"u1", "u1_", "u1_0", "u1_u2", "u1_%"};
    // Near misses. A backtick follows the underscore directly in ASCII, so that key is the first
    // one beyond a range search for "u1_". "u10" and "u1a" would match if the underscore were a
    // wildcard, as in an SQL pattern, and "U1_0" if letter case were ignored.
    const std::vector<std::string> others{"u", "u10", "u1a", "u1`", "U1_0", "xu1_", "u2_u1", "u1%", "u1 "};
    for (const char* table : {"Account", "AnsweredRequest", "SaveState", "User"}) {
        for (const std::string& key : theirs) documents.Put(table, key, {{"Key", key}});
        for (const std::string& key : others) documents.Put(table, key, {{"Key", key}});
    }
    documents.DeleteAllOf("u1");
    for (const char* table : {"Account", "AnsweredRequest", "SaveState", "User"}) {
        for (const std::string& key : theirs) EXPECT_FALSE(documents.Get(table, key)) << table << " " << key;
        for (const std::string& key : others) EXPECT_TRUE(documents.Get(table, key)) << table << " " << key;
    }

    // A look-up, not a walk through every document: among 20,000 documents of others it steps over none of them.
    documents.Transaction([&] {
        // Written in one transaction and spread over two tables, under keys that the deletion
        // below must not touch.
        for (int other = 0; other < 20'000; ++other)
            documents.Put(other % 2 ? "User" : "SaveState", fmt::format("other-{}_0", other), {{"Key", other}});
    });
    for (const char* table : {"Account", "User"}) documents.Put(table, "many_0", {});
    // The count of rows stepped over must be exactly the same after the deletion. Finding the
    // user's documents by scanning would raise it by thousands.
    const uint64_t before = documents.RowsScanned();
    documents.DeleteAllOf("many");
    EXPECT_EQ(documents.RowsScanned(), before);
    EXPECT_FALSE(documents.Get("User", "many_0"));
}

/// Keeps the player's document apart from the service's own, as the cloud keeps it, and once armed has another device
/// of the player write it between the service's next read of it and the service's write.
class WrittenMeanwhile : public Backends::Local::DocumentDatabase::SharedTables {
public:
    explicit WrittenMeanwhile(const Files::Path& file) : cloud(file) {}

    // Only the player's document lives in the shared tables. Accounts, answered requests and the
    // rest stay in the service's own database, so one change reaches into both.
    bool Holds(const std::string& table) const override { return table == "User"; }
    std::optional<Cloud::Document> Get(const std::string& table, const std::string& key) override {
        std::optional<Cloud::Document> read = cloud.Get(table, key);
        // exchange makes this happen once for each arming, on the first read that finds a
        // document. The caller gets the copy from before the other device's write, so what it goes
        // on to store is based on an outdated state, and its conditional write has to notice that.
        if (read && armed.exchange(false)) {
            Cloud::Document theirs = *read;
            change(theirs);
            // Raises the revision, as a write by a real device does.
            cloud.PutRevised(table, key, theirs);
        }
        return read;
    }
    void Put(const std::string& table, const std::string& key, const Cloud::Document& document) override {
        cloud.Put(table, key, document);
    }
    // Hands the condition on to the database, which compares with `expected`. This is where the
    // service learns that someone else has written since its read.
    void PutIf(const std::string& table, const std::string& key, const Cloud::Document& document,
               const Cloud::Document& expected) override {
        cloud.PutIf(table, key, document, expected);
    }
    void Delete(const std::string& table, const std::string& key) override { cloud.Delete(table, key); }
    void DeleteAllOf(const std::string& userId) override { cloud.DeleteAllOf(userId); }

    std::function<void(Cloud::Document&)> change;
    // Set by the test and cleared on a server thread, so it is atomic. `change` has to be assigned
    // before it is set, since the next read may run it at once.
    std::atomic<bool> armed = false;

private:
    Backends::Local::DocumentDatabase cloud;
};

TEST_F(WebService, AWriteOfAnotherDeviceBetweenTheServicesReadAndWriteIsKept) {
    auto tables = std::make_unique<WrittenMeanwhile>(scratch.Path() / "cloud.db");
    // Kept because Share takes the ownership. It stays valid while these services exist, so this
    // test must not call Start.
    WrittenMeanwhile& cloud = *tables;
    // Before SignIn, so that the registration already creates the user's document in the shared
    // tables.
    services->Data().documents.Share(std::move(tables));
    SignIn();
    SetUser("Hourglass", 100);
    SetUser("LTH", 50);
    const struct {
        const char* name;
        /// What comes before, unhindered.
        std::vector<std::pair<const char*, Fields>> before;
        const char* path;
        Fields form;
        // What the request itself adds. A repeated room counts 8 - 5 = 3 hearts, and the refund
        // returns the 5 that the call before it took.
        int hourglasses, hearts;
    } cases[] = {
        {"a change", {}, "/token/update", Named(Changing("-4", "3"), "change-0001-a"), -4, 3},
        {"a room's hearts asked again with other answers",
         {{"/token/update", Named(Changing("0", "5"), "room-0001-a")}},
         "/token/update",
         Named(Changing("0", "8"), "room-0001-a"),
         0,
         3},
        {"a refund",
         {{"/token/update", Named(Calling("5"), "call-0001-a")}},
         "/token/refund",
         {{"user_id", ToBase64(id)}, {"spend_request_id", "call-0001-a"}, {"request_id", "refund-0001-a"}},
         5,
         0},
        {"a reward of the space ship",
         {},
         "/user/space_chip_update_reward",
         Named(Changing("2", "1", {{"SST", "noon"}, {"ABS", "1"}, {"ASS", "0"}}), "ship-0001-a"),
         2,
         1},
        {"a purchase", {}, "/user/open_special_item", Paying("10", {{"special_index", "1"}}), -10, 0},
    };
    for (const auto& [name, before, path, form, hourglasses, hearts] : cases) {
        SCOPED_TRACE(name);
        for (const auto& [earlier, earlierForm] : before) ASSERT_EQ(Post(earlier, earlierForm)["code"], 1);
        // Has to come before the arming: User() goes through the same Get and would set the other
        // device's write off itself.
        const Cloud::Document read = User();
        // The other device adds 100 and 1000 and writes a name that differs for each case. In the
        // first case 100 and 50 become 200 and 1050, and the service's own -4 and 3 must then give
        // 196 and 1053. A service that wrote back its outdated copy would store 96 and 53.
        cloud.change = [name](Cloud::Document& theirs) {
            theirs["Hourglass"] = theirs["Hourglass"].AsInt().value() + 100;
            theirs["LTH"] = theirs["LTH"].AsInt().value() + 1000;
            theirs["Name"] = name;
        };
        cloud.armed = true;
        EXPECT_EQ(Post(path, form)["code"], 1);
        EXPECT_FALSE(cloud.armed) << "the other device wrote";
        const Cloud::Document written = User();
        EXPECT_EQ(written.at("Hourglass").AsInt(), read.at("Hourglass").AsInt().value() + 100 + hourglasses);
        EXPECT_EQ(written.at("LTH").AsInt(), read.at("LTH").AsInt().value() + 1000 + hearts);
        EXPECT_EQ(written.at("Name").AsString(), name);
        // One step for the other device and one for the service: the failed attempt leaves no
        // trace in the revision.
        EXPECT_EQ(Cloud::RevisionOf(written), Cloud::RevisionOf(read) + 2);
    }
    // The purchase, the last case, left its mark at index 1 besides taking the price.
    EXPECT_EQ(User()["SPECIAL"].AsString(), "0100000");
}

/// The player's documents in the stand-in of the cloud's tables, reached through a relay that can lose answers.
class WebServiceOnTheCloud : public WebService {
protected:
    // The fixture's own services run by now on their local documents. From here on the user's
    // documents go through the relay, while requests between the game and the service do not.
    WebServiceOnTheCloud() {
        services->Data().documents.Share(std::make_unique<Backends::Aws::DynamoTables>(relay.Address(), "us-east-1"));
    }

    /// The operation and its table, such as "PutItem User".
    static std::string Operation(const httplib::Request& request) {
        const std::string target = request.get_header_value("X-Amz-Target");
        const std::optional<Json> body = ParseJson(request.body);
        // The header reads like "DynamoDB_20120810.PutItem", and the part after the dot is the
        // operation. Without a dot, find gives npos, and npos + 1 wraps round to 0, so the whole
        // header is kept.
        return target.substr(target.find('.') + 1) + " " + (body ? JsonString(*body, "TableName") : "");
    }

    // Must be declared before the relay, which takes its address. `true` asks for the game's own
    // tables.
    Backends::StandIns standIns{scratch.Path().string(), true};
    Backends::Relay relay{standIns.DocumentsAddress(), Operation};
};

TEST_F(WebServiceOnTheCloud, AChangeWhoseWriteLostItsAnswerIsMadeOnce) {
    SignIn();
    // The relay passes a request on before it drops the answer, so in both cases the write has
    // been made. With one loss the service can read the document again and see its own change
    // there; with two it cannot tell, and has to answer with a failure.
    const struct {
        const char* name;
        std::deque<std::string> lost;
    } losses[] = {
        {"the write's answer", {"PutItem User"}},
        {"the write's answer and the read after it", {"PutItem User", "GetItem User"}},
    };
    const struct {
        const char* name;
        const char* path;
        Fields form;
        int hourglasses, hearts;
    } changes[] = {
        {"a credit", "/token/update", Changing("7", "0"), 7, 0},
        {"a spend", "/token/update", Changing("-10", "0"), -10, 0},
        {"a room's hearts", "/token/update", Changing("0", "5"), 0, 5},
        {"a purchase", "/user/open_special_item", Paying("10", {{"special_index", "2"}}), -10, 0},
        {"a reward of the space ship", "/user/space_chip_update_reward",
         Changing("2", "1", {{"SST", "noon"}, {"ABS", "1"}, {"ASS", "0"}}), 2, 1},
    };
    int number = 0;
    for (const auto& [loss, lost] : losses) {
        for (const auto& [name, path, form, hourglasses, hearts] : changes) {
            SCOPED_TRACE(std::string(name) + ", " + loss);
            // The balances are set before the relay is told what to lose. SetUser writes to the
            // User table itself and would otherwise use the loss up.
            SetUser("Hourglass", 30);
            SetUser("LTH", 5);
            SetUser("SPECIAL", "0000000");
            // The counter runs across both loops, so each of the ten combinations has an id of its
            // own, from "lost-0001-a" on. A reused id would be answered as a repeat.
            const Fields named = Named(form, fmt::format("lost-{:04}-a", ++number));
            relay.Lose(lost);
            const int status = Send(path, named).Status;
            // The queue must be empty, or the request never met the failure that the case is
            // about.
            EXPECT_FALSE(relay.IsLosing());
            // Where the write is seen to have been made, the request was answered; else the game sends it again.
            EXPECT_EQ(status, lost.size() == 1 ? 200 : 500);
            // The game's repeats: one after the failure and one more. Both report success and the
            // balances count the change once, for a spend 30 - 10 = 20.
            for (int time = 0; time < 2; ++time) EXPECT_EQ(Post(path, named)["code"], 1);
            EXPECT_EQ(User()["Hourglass"], 30 + hourglasses);
            EXPECT_EQ(User()["LTH"], 5 + hearts);
            EXPECT_EQ(User()["SPECIAL"], path == std::string("/user/open_special_item") ? "0010000" : "0000000");
        }
    }

    // A room asked again with other answers, whose write lost its answer; a paid call whose write did, given back.
    const std::deque<std::string> lost{"PutItem User", "GetItem User"};
    SetUser("LTH", 5);
    const Fields room = Named(Changing("0", "5"), "room-0001-a");
    ASSERT_EQ(Post("/token/update", room)["code"], 1);
    const Fields again = Named(Changing("0", "8"), "room-0001-a");
    relay.Lose(lost);
    EXPECT_EQ(Send("/token/update", again).Status, 500);
    // The status was 500, yet the hearts have moved by 8 - 5 = 3 to 13. The repeat with the same
    // amount must find that and leave 13, not add 3 again.
    EXPECT_EQ(User()["LTH"], 5 + 5 + 3);
    EXPECT_EQ(Post("/token/update", again)["code"], 1);
    EXPECT_EQ(User()["LTH"], 5 + 5 + 3);

    SetUser("Hourglass", 30);
    const Fields call = Named(Calling("10"), "call-0001-a");
    relay.Lose(lost);
    EXPECT_EQ(Send("/token/update", call).Status, 500);
    EXPECT_EQ(User()["Hourglass"], 20);
    const Fields refund{
        {"user_id", ToBase64(id)}, {"spend_request_id", "call-0001-a"}, {"request_id", "refund-0001-a"}};
    // The refund loses its answers as well: 20 + 10 = 30 is stored although it fails. Asked again,
    // it reports the 10 it gave back without crediting them twice, and the call's id is refused
    // from then on.
    relay.Lose(lost);
    EXPECT_EQ(Send("/token/refund", refund).Status, 500);
    EXPECT_EQ(User()["Hourglass"], 30);
    EXPECT_EQ(Post("/token/refund", refund), Json({{"code", 1}, {"refunded", 10}}));
    EXPECT_EQ(Send("/token/update", call).Status, 409);
    EXPECT_EQ(User()["Hourglass"], 30);

    // Rewards, had once whatever the request: at login, and for an update, which a later start asks under a new id.
    Announce(R"({"login_reward": {"id": "spring", "hourglass": 5}, "update_reward": {"id": "v2", "hourglass": 3}})");
    relay.Lose(lost);
    EXPECT_EQ(Send("/login", As(kEmail, kPassword)).Status, 500);
    // The failed login had credited its reward, so this one reports 0 and the balance is 30 + 5 =
    // 35.
    EXPECT_EQ(Login()["fhg"], 0);
    EXPECT_EQ(User()["Hourglass"], 35);
    relay.Lose(lost);
    EXPECT_EQ(Send("/update_reward", Named({{"user_id", id}}, "update-0001-a")).Status, 500);
    // Under the same id the repeat is told that the reward was given; a later start with a new id
    // is told that there is none. Either way 3 are credited once, which makes 38.
    EXPECT_EQ(Post("/update_reward", Named({{"user_id", id}}, "update-0001-a"))["code"], true);
    EXPECT_EQ(Post("/update_reward", Named({{"user_id", id}}, "update-0002-a"))["code"], false);
    EXPECT_EQ(User()["Hourglass"], 38);

    // The compensation for a ban lifted, which the game asks again after a failure, and that of the next ban.
    Announce(R"({"unban_compensation": 10})");
    const Fields unban{{"user_id", id}, {"enabled_compensation", "1"}};
    // Logs in for a fresh session id at each call, so the user must not be banned at that moment,
    // for a banned login gives none. A failed ASSERT leaves just this lambda, not the test.
    const auto ban = [&] {
        const Fields session{{"email", kEmail}, {"session_id", Enciphered(Login()["session_id"])}};
        ASSERT_EQ(Post("/account/ban", session)["code"], 1);
    };
    ban();
    relay.Lose(lost);
    EXPECT_EQ(Send("/account/unban", unban).Status, 500);
    // The first attempt had lifted the ban and paid 10, 38 + 10 = 48, so asking again pays 0. The
    // next ban is another one and earns its own 10, which gives 58.
    EXPECT_EQ(Post("/account/unban", unban)["compensation"], 0);
    EXPECT_EQ(User()["Hourglass"], 48);
    ban();
    EXPECT_EQ(Post("/account/unban", unban)["compensation"], 10);
    EXPECT_EQ(Login()["banned"], 0);
    EXPECT_EQ(User()["Hourglass"], 58);
}

TEST_F(WebService, AChangeWhoseAnswerWasLostOnTheWayToTheGameIsMadeOnce) {
    // Here the relay stands between the game and the service, so requests are told apart by their
    // path. The address in the settings and the one that the client's proof belongs to must both
    // change to the relay's, or the proof would not be sent.
    Backends::Relay relay(services->WebAddress(), [](const httplib::Request& request) { return request.path; });
    settings.Global.GameServerUrl = relay.Address();
    Http::Install(std::make_shared<Backends::Http::CurlClient>(
        Backends::Http::CurlClient::PrivateHeaders{relay.Address(), services->WebProof()}));
    SignIn();
    SetUser("Hourglass", 30);
    const Fields spend = Named(Changing("-10", "0"), "spend-0001-a");
    relay.Lose({"/token/update"});
    // The connection closes without a complete reply, so the game sees a failure although the
    // service has spent the 10. The repeat must report success and leave the 20.
    EXPECT_NE(Send("/token/update", spend).Status, 200);
    EXPECT_EQ(User()["Hourglass"], 20);
    EXPECT_EQ(Post("/token/update", spend)["code"], 1);
    EXPECT_EQ(User()["Hourglass"], 20);
}

TEST_F(WebService, RefusedRequestsChangeNothing) {
    SignIn();
    // With this many slots bought already, the row for another save slot below is refused as
    // malformed and not sold.
    SetUser("SSPurchased", 8);
    const Cloud::Document before = User();
    const std::pair<const char*, Fields> malformed[] = {
        {"open_deep_story", Paying("-1")},
        {"open_deep_story", Paying("free")},
        {"open_deep_story", {{"user_id", "%%"}, {"hourglass_cost", "1"}}},
        {"open_after_ending", Paying("1", {{"item_index", "5"}})},
        {"open_secret_episode", Paying("1", {{"ep_type", "se3"}, {"ep_index", "0"}})},
        {"open_seasonal", Paying("1", {{"item_index", "0"}, {"photo_index", "2000000000"}})},
        {"unlock_save_slot", Paying("1")},
        {"space_chip_update_reward", Changing("-1", "0", {{"ABS", "0"}, {"ASS", "0"}})},
        {"space_chip_update_reward", Changing("1", "1")},
    };
    for (const auto& [what, form] : malformed) EXPECT_EQ(Send(std::string("/user/") + what, form).Status, 400) << what;
    // A price that is too high is no malformed request: it gets a normal reply that says so. 31 is
    // one more than the account has.
    EXPECT_EQ(Buy("open_seasonal", "31", {{"item_index", "0"}, {"photo_index", "0"}}),
              R"({"hourglass_enought":false})");
    // One step beyond each limit: 30 - 31 and 0 - 1 fall below zero, and 30 + 2147483647 passes
    // the range of a 32-bit integer. Each is answered with the code 0.
    for (const Fields& form : {Changing("-31", "0"), Changing("5", "-1"), Changing("2147483647", "0")}) {
        EXPECT_EQ(Post("/token/update", form)["code"], 0);
    }
    // After a restart nobody has signed in, and a bare user id opens nothing.
    Announce(R"({"update_reward": {"id": "a", "hourglass": 2}, "events": [
        {"event_code": 4, "end_datetime": "2031-01-01 00:00:00", "parameters": {"hourglass": "4"}}]})");
    Start();
    // One form with the fields of several routes, so that a refusal comes from the missing sign-in
    // and not from a missing field.
    const Fields named{{"user_id", id}, {"event_code", "4"}, {"device_token", "t"}};
    const std::pair<const char*, Fields> strangers[] = {
        {"/user/open_deep_story", Paying("1")},
        {"/token/update", Changing("5", "0")},
        {"/user/space_chip_update_reward", Changing("1", "1", {{"SST", "noon"}, {"ABS", "1"}, {"ASS", "0"}})},
        {"/update_reward", named},
        {"/info/event/provide-item", named},
        {"/info/event/status", named},
        {"/session/refresh", named},
        {"/ios-notification/subscribe", named},
    };
    for (const auto& [path, form] : strangers) EXPECT_EQ(Send(path, form).Status, 403) << path;
    // Covers the whole test: neither the malformed requests, nor those beyond the balance, nor
    // those after the restart have altered the document. The two checks after it show that no
    // other document was created on the way.
    EXPECT_EQ(User(), before);
    EXPECT_FALSE(services->Data().documents.Get("LifeTimePhoto", id));
    EXPECT_FALSE(services->Data().documents.Get("NotificationToken", id));
}

TEST_F(WebService, OnlyTheGameThatStartedTheServerActsForItsPlayer) {
    SignIn();
    const Cloud::Document before = User();
    const std::string session = JsonString(Login(), "session_id");
    Files::Write(content / "asset-bundles/Android/Text/scenario_en.m", "12345");
    // A second device on the same folder has a server and a proof of its own.
    Settings otherSettings;
    // Has settings of its own, so that starting it does not overwrite the address that Send uses.
    // It works on the same folder at the same time as the first.
    Backends::Local::LocalServices other(scratch.Path() / "services");
    other.StartWebServer(content, otherSettings);
    EXPECT_NE(other.WebProof(), services->WebProof());

    const Fields claim{{"email", "claimed@nimbra.example"}, {"user_id", "x"}, {"uuid", "x"}};
    const std::pair<const char*, Fields> forged[] = {
        {"/token/update", Changing("100000", "3")},
        {"/session/refresh", {{"user_id", id}}},
        {"/user/open_deep_story", Paying("1")},
        {"/inputs/local/tag/x", {{"notice", "forged"}}},
        // Signing in is the game's alone too: this form alone made an account and signed it in.
        {"/login", claim},
        {"/login", As(kEmail, kPassword)},
        {"/login/auto", {{"email", kEmail}, {"session_id", Enciphered(session)}}},
        {"/register", As("claimed@nimbra.example", kPassword, {{"is_guest", "0"}})},
        {"/account/password/forgot", {{"email", kEmail}}},
        {"/info/time", {}},
        {"/info/assets", {{"category", "Android"}, {"filter_list", ""}}},
        {"/server-info/ServerInfo.csv", {}},
        {"/no/route/here", {}},
    };
    // Four kinds of client, told apart just by the headers that they send to this server. The last
    // has what a browser adds to a form on another site and no proof.
    const std::pair<const char*, Fields> strangers[] = {
        {"no proof", {}},
        {"another server's proof", other.WebProof()},
        {"a guessed proof", {{Backends::Local::WebServer::ProofHeader, std::string(40, '0')}}},
        {"a web page's form", {{"Origin", "http://elsewhere.example"}, {"Referer", "http://elsewhere.example/"}}},
    };
    for (const auto& [who, headers] : strangers) {
        Http::Install(std::make_shared<Backends::Http::CurlClient>(
            Backends::Http::CurlClient::PrivateHeaders{services->WebAddress(), headers}));
        // Even a path without a route gets 403, so the proof is asked for before the route is
        // looked up. With the proof, the same path gives 404 at the end of this test.
        for (const auto& [path, form] : forged) EXPECT_EQ(Send(path, form).Status, 403) << who << " " << path;
        for (const char* path : {"/info/time", "/no/route/here", "/inputs/local/tag/x"})
            EXPECT_EQ(Get(path).Status, 403) << who << " " << path;
        // What a content server hands to anyone stays open, for the video player sends no proof.
        EXPECT_EQ(Get("/server-info/ServerInfo.csv").Status, 200) << who;
        EXPECT_EQ(Get("/asset-bundles/Android/Text/scenario_en.m").Body, "12345") << who;
    }
    // After all of that nothing may be left behind: no changed balance, no account for the claimed
    // address, no mail for the forgotten password and no log entry.
    EXPECT_EQ(User(), before);
    EXPECT_FALSE(services->Data().documents.Get("AccountName", "email:claimed@nimbra.example"));
    EXPECT_TRUE(Files::List(services->Folder() / "mail").empty());
    EXPECT_FALSE(Files::Exists(services->Folder() / "events.log"));

    // The proof of this server opens it, and both servers keep working.
    Http::Install(std::make_shared<Backends::Http::CurlClient>(
        Backends::Http::CurlClient::PrivateHeaders{services->WebAddress(), services->WebProof()}));
    EXPECT_EQ(Resume(session)["code"], 1);
    EXPECT_EQ(Post("/token/update", Changing("1", "0"))["code"], 1);
    EXPECT_EQ(Send("/session/refresh", {{"user_id", id}}).Status, 200);
    EXPECT_EQ(Get("/no/route/here").Error, "404 Not Found");
}

/// Archives kept in the cloud, whose deletions wait until the test lets them go, or for five seconds at the most.
class HeldBuckets : public Backends::Local::ObjectFolder::SharedBuckets {
public:
    // Claims one archive under whatever prefix is asked for, so that deleting an account has
    // something to delete and reaches Delete.
    std::vector<Cloud::ObjectEntry> List(const std::string&, const std::string& prefix) override {
        return {{prefix + "0.zip", 3}};
    }

    void Delete(const std::string&, const std::string&) override {
        // Reports that the deletion has begun, then waits. wait_for gives the mutex up meanwhile,
        // which is what lets IsHolding and Release in from the test's thread. After five seconds
        // it goes on by itself, so a failed test does not hang.
        std::unique_lock lock(mutex);
        isHolding = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(5), [this] { return isReleased; });
        isHolding = false;
    }

    // Returns after five seconds even if no deletion has begun. The test notices that by
    // IsHolding, which is false then.
    void AwaitDeletion() {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(5), [this] { return isHolding; });
    }

    bool IsHolding() {
        const std::lock_guard lock(mutex);
        return isHolding;
    }

    void Release() {
        const std::lock_guard lock(mutex);
        isReleased = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    // Both flags are read and written under the mutex. isReleased is never set back, so deletions
    // after the release do not wait.
    bool isHolding = false;
    bool isReleased = false;
};

TEST_F(WebService, OtherRequestsGoOnWhileADeletedAccountsArchivesAreDeleted) {
    SignIn();
    auto buckets = std::make_unique<HeldBuckets>();
    // Share takes the ownership, and the test still has to let the deletion go.
    HeldBuckets& held = *buckets;
    services->Data().objects.Share(std::move(buckets));
    const std::string form = Http::EncodeForm(As(kEmail, kPassword));
    // Written by the other thread and read after join, so it needs no lock. It stays 0 if no reply
    // comes.
    int deletion = 0;
    std::thread deleting([&] {
        httplib::Client client(services->WebAddress());
        // Longer than the five seconds that a deletion may be held, so that the client does not
        // give up first.
        client.set_read_timeout(30);
        // This client is not the installed one, which would add the proof by itself, so the header
        // is set by hand.
        const httplib::Headers proof{{Backends::Local::WebServer::ProofHeader, services->WebProof().at(0).second}};
        if (const auto reply = client.Post("/account/delete", proof, form, "application/x-www-form-urlencoded"))
            deletion = ParseJson(reply->body).value_or(Json{{"code", -1}})["code"];
    });
    held.AwaitDeletion();
    EXPECT_EQ(Post("/info/time", {})["code"], 1);
    // Asked before the release: it shows that the other request was answered while the deletion
    // still waited, and not after it had run out of patience.
    EXPECT_TRUE(held.IsHolding()) << "answered only after the cloud's call";
    held.Release();
    deleting.join();
    EXPECT_EQ(deletion, 1);
    EXPECT_FALSE(services->Data().documents.Get("User", id));
}

TEST_F(WebService, AFifoInPlaceOfTheLogHoldsNothingUp) {
    const Files::Path log = services->Folder() / "events.log";
    // mkfifo fails where a file of that name exists, so this comes before any request that writes
    // to the log.
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    // With nobody reading, opening it to write would wait for good; with a reader that never reads, the log would
    // fill it and then wait.
    EXPECT_EQ(Send("/inputs/local/tag/x", {{"notice", "lost"}}).Status, 200);
    // Without O_NONBLOCK, opening the read end would wait here for a writer.
    const int reader = ::open(log.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(Send("/inputs/local/tag/x", {{"notice", "lost"}}).Status, 200);
    char byte = 0;
    // Nothing may have been written: 0 means that no writer has it open, and -1 that one has but
    // sent nothing.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

/// A connection to the server that sends nothing, a byte now and then, or a request whose reply it reads slowly.
class Peer {
public:
    /// From `from`, one of the loopback addresses. A small `window` keeps the server from sending far ahead.
    explicit Peer(const std::string& address, const char* from = "127.0.0.1", int window = 0)
        : number(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Set before connecting, since the window that TCP offers is agreed on when the connection
        // is made.
        if (window > 0) ::setsockopt(number, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        sockaddr_in source{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from, &source.sin_addr);
        // The port stays 0, so the system picks a free one, and many peers can share one source
        // address.
        EXPECT_EQ(::bind(number, reinterpret_cast<sockaddr*>(&source), sizeof source), 0) << from;
        // The port is what follows the last colon of the address; the host before it is not used,
        // as the server is on loopback.
        sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(std::stoi(Text::Split(address, ':').back()))};
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(number, reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
    }
    ~Peer() { ::close(number); }
    // The descriptor is closed in the destructor, so a copy would close it a second time, and by
    // then the number may belong to another connection.
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // Never waits and reports nothing: what does not fit is dropped. MSG_NOSIGNAL matters because
    // the server closes some of these connections, and writing to a closed one would otherwise end
    // the test process by SIGPIPE.
    void Send(std::string_view bytes) { ::send(number, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }

    /// Whether the server has closed it by `until`.
    bool IsClosedBy(std::chrono::steady_clock::time_point until) {
        // Reads and discards whatever the server still sends, such as an error reply, until the
        // end shows: 0 for an orderly close, a negative count for a reset. Past `until` the time
        // left is taken as 0, so a connection that is closed already is still recognised.
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Now()).count();
            pollfd watched{.fd = number, .events = POLLIN, .revents = 0};
            if (::poll(&watched, 1, static_cast<int>(std::max<int64_t>(left, 0))) <= 0) return false;
            char block[256];
            if (::recv(number, block, sizeof block, MSG_DONTWAIT) <= 0) return true;
        }
    }

    /// Reads what has come, `most` bytes at the most, and keeps the start of it. False once the server has closed the
    /// connection.
    bool Take(size_t most) {
        // `most` must be at least 1: a recv of no bytes returns 0, which would look like the end
        // of the connection.
        char block[4096];
        const ssize_t count = ::recv(number, block, std::min(most, sizeof block), MSG_DONTWAIT);
        if (count > 0 && start.size() < kKept) start.append(block, std::min<size_t>(count, kKept - start.size()));
        received += std::max<ssize_t>(count, 0);
        // No bytes to read is no end: recv gives -1 with EAGAIN then, and the connection counts as
        // open. 0 is the server's close, and another error counts as closed too.
        return count != 0 && (count > 0 || errno == EAGAIN || errno == EWOULDBLOCK);
    }

    /// How many bytes have been read.
    size_t Received() const { return received; }
    int Socket() const { return number; }

    /// The start of the reply by `until`: its version and status, such as "HTTP/1.1 200".
    std::string ReplyBy(std::chrono::steady_clock::time_point until) {
        // With `until` at the present moment the loop does not run, and the call just gives what
        // Take has kept so far. Tests use it that way on connections that another loop reads.
        while (start.size() < kKept && Now() < until) {
            pollfd watched{.fd = number, .events = POLLIN, .revents = 0};
            ::poll(&watched, 1, 100);
            Take(1);
        }
        return start;
    }

    static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

private:
    // The length of "HTTP/1.1 200": eight characters, a space and three digits.
    static constexpr size_t kKept = 12;

    const int number;
    std::string start;
    size_t received = 0;
};

TEST_F(WebService, IdleAndTricklingConnectionsDoNotStarveTheGame) {
    std::vector<std::unique_ptr<Peer>> idle, trickling;
    const auto opening = Peer::Now();
    for (int count = 0; count < 40; ++count) idle.push_back(std::make_unique<Peer>(services->WebAddress()));
    // Eight that have begun a request and never finish it: the headers lack the empty line that
    // ends them, and the thread below adds one character at a time to the last.
    for (int count = 0; count < 8; ++count) {
        trickling.push_back(std::make_unique<Peer>(services->WebAddress()));
        trickling.back()->Send("POST /info/time HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    std::atomic<bool> isDone = false;
    std::thread trickle([&] {
        while (!isDone) {
            // A byte every 200 ms means that these connections are never silent for long, so a
            // limit on silence alone would not close them.
            for (const auto& peer : trickling) peer->Send("x");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // A burst of connections is let in at once, as the game's next one will be.
    EXPECT_LT(Peer::Now() - opening, std::chrono::seconds(1));
    // Gives the server time to take the 48 connections up before the game asks, so that its
    // request really meets them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto asked = Peer::Now();
    EXPECT_EQ(Send("/info/time", {}).Status, 200);
    EXPECT_LT(Peer::Now() - asked, std::chrono::seconds(2));
    // Nothing holds a connection for long without sending its request.
    const auto limit = asked + std::chrono::seconds(5);
    for (const auto* peers : {&idle, &trickling}) {
        // IsClosedBy takes a point in time and not a duration, so the peers can be asked one after
        // another and still share a single limit of five seconds after the game's request.
        EXPECT_EQ(std::ranges::count_if(*peers, [&](const auto& peer) { return peer->IsClosedBy(limit); }),
                  std::ssize(*peers));
    }
    // The trickle ends only after the check, so those peers were closed although bytes kept
    // coming.
    isDone = true;
    trickle.join();
}

TEST_F(WebService, StrangersThatReadSlowlyDoNotKeepTheGameOut) {
    using namespace std::chrono_literals;
    Files::Write(content / "videos/film.mp4", std::string(4 << 20, 'f'));
    // Every client on the machine is 127.0.0.1, the game too; a stranger may take others as well.
    const auto sourceOf = [](size_t index) { return index < 32 ? "127.0.0.1" : kOtherAddresses[index % 4]; };
    std::atomic<int> served = 0;
    std::vector<std::unique_ptr<Peer>> readers;
    // Opens a reader and asks for the film at once. Of the 96, the first 32 come from the game's
    // own address and the other 64 from four more, 16 each. The window of 4096 bytes keeps the
    // film from vanishing into the receiving side's buffer.
    const auto open = [&](size_t index) {
        auto reader = std::make_unique<Peer>(services->WebAddress(), sourceOf(index), 4096);
        reader->Send("GET /stream/film.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return reader;
    };
    for (size_t index = 0; index < 96; ++index) readers.push_back(open(index));

    // Each reads 256 bytes of its film four times a second, well within the bound for a write; a quarter of them are
    // renewed each second.
    std::atomic<bool> isDone = false;
    std::thread reading([&] {
        for (size_t round = 1; !isDone; ++round) {
            for (size_t index = 0; index < readers.size(); ++index) {
                readers[index]->Take(256);
                // Four rounds make a second, so this lets through every fourth round and then one
                // reader in four: round 4 renews indexes 1, 5, 9 and so on, round 8 those from 2
                // on. That is 24 of 96 each second.
                if (round % 4 != 0 || index % 4 != round / 4 % 4) continue;
                // Counts a reader whose reply began with 200 by the time it is replaced. Without
                // this the test could pass by refusing the strangers altogether.
                served += readers[index]->ReplyBy(Peer::Now()).starts_with("HTTP/1.1 200");
                readers[index] = open(index);
            }
            std::this_thread::sleep_for(250ms);
        }
    });
    std::this_thread::sleep_for(500ms);

    std::vector<std::chrono::duration<double>> waits;
    for (int request = 0; request < 9; ++request) {
        const auto asked = Peer::Now();
        EXPECT_EQ(Send("/info/time", {}).Status, 200) << request;
        waits.push_back(Peer::Now() - asked);
        std::this_thread::sleep_for(200ms);
    }
    isDone = true;
    reading.join();
    std::ranges::sort(waits);
    // The median of nine, the fifth once sorted, so that a single slow reply on a busy machine
    // does not fail the test.
    EXPECT_LT(waits[waits.size() / 2], 1s);
    EXPECT_GE(served, 8) << "the strangers were sent their films";
}

TEST_F(WebService, AStrangerMustTakeItsReplyWithinAMinute) {
    using namespace std::chrono_literals;
    // 33,554,432 bytes, far more than 64 KB a second can fetch in a minute: that makes about 3.8
    // million in 60 seconds.
    constexpr size_t kFilm = 32 << 20;
    Files::Write(content / "videos/film.mp4", std::string(kFilm, 'f'));
    Peer stranger(services->WebAddress(), "127.0.0.1", 4096);
    const auto asked = Peer::Now();
    stranger.Send("GET /stream/film.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // 64 KB a second keeps every write well within its bound, but the film would take eight minutes.
    bool isOpen = true;
    while (isOpen && Peer::Now() - asked < 62s) {
        // Four blocks of up to 4096 bytes each quarter of a second. Take also returns true when
        // nothing has come yet, so a pause of the server does not end the loop.
        for (int block = 0; isOpen && block < 4; ++block) isOpen = stranger.Take(4096);
        std::this_thread::sleep_for(250ms);
    }
    // Then what the server has sent comes at once: up to where it stopped, or the whole film.
    while (isOpen && Peer::Now() - asked < 90s) {
        // Waits up to 100 ms for more instead of asking without a pause. The loop ends when the
        // server closes, or at 90 seconds, in which case isOpen stays true and the check below
        // fails.
        pollfd watched{.fd = stranger.Socket(), .events = POLLIN, .revents = 0};
        ::poll(&watched, 1, 100);
        isOpen = stranger.Take(4096);
    }
    EXPECT_EQ(stranger.ReplyBy(Peer::Now()), "HTTP/1.1 200");
    EXPECT_FALSE(isOpen);
    // The count includes the reply's headers, so a film sent in full would exceed kFilm.
    EXPECT_LT(stranger.Received(), kFilm) << "the reply went on past its deadline";
}

TEST_F(WebService, AStreamSendsOneRangeAsItReadsItAndRefusesOthers) {
    std::string film(256 << 10, '\0');
    // The pattern repeats every 251 bytes, which does not divide a power of two. A piece read from
    // a place that is off by a block size therefore has other bytes and does not compare equal.
    for (size_t index = 0; index < film.size(); ++index) film[index] = static_cast<char>(index % 251);
    Files::Write(content / "videos/film.mp4", film);
    const int64_t size = std::ssize(film);
    // The film has 262,144 bytes, numbered 0 to 262,143. "-10" asks for the last ten, "-999999"
    // for more than there is and so for all, and "262100-999999" is cut to the 44 that remain.
    // "262144-" begins one past the end. Rows with 416 leave offset and length at 0, which stands
    // for an empty body.
    const struct {
        const char* range;
        int status;
        int64_t offset = 0;
        int64_t length = 0;
    } cases[] = {
        {"", 200, 0, size},
        {"bytes=0-", 206, 0, size},
        {"bytes=100-199", 206, 100, 100},
        {"bytes=-10", 206, size - 10, 10},
        {"bytes=-999999", 206, 0, size},
        {"bytes=262100-999999", 206, 262100, size - 262100},
        {"bytes=262144-", 416},
        // What no video player sends.
        {"bytes=0-,0-", 416},
        {"bytes=0-10,5-20", 416},
        {"bytes=0-0,2-3", 416},
        {"bytes=10-5", 416},
        {"pages=1-2", 416},
    };
    httplib::Client client(services->WebAddress());
    for (const auto& asked : cases) {
        SCOPED_TRACE(asked.range);
        httplib::Headers headers;
        // An empty text means that no Range header is sent at all, which gives a plain 200.
        if (*asked.range) headers.emplace("Range", asked.range);
        const auto got = client.Get("/stream/film.mp4", headers);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, asked.status);
        EXPECT_EQ(got->body, film.substr(asked.offset, asked.length));
        if (asked.status == 206) {
            // The end in this header is the last byte itself: offset 100 and length 100 give
            // "bytes 100-199/262144".
            EXPECT_EQ(got->get_header_value("Content-Range"),
                      Text::Format("bytes {0}-{1}/{2}", asked.offset, asked.offset + asked.length - 1, size));
        }
        // HEAD must agree with GET on the status and the length while sending no body.
        const auto head = client.Head("/stream/film.mp4", headers);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->status, asked.status);
        EXPECT_EQ(head->body, "");
        if (asked.status != 416) EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(asked.length));
    }
    // So on every route.
    EXPECT_EQ(client.Get("/server-info/ServerInfo.csv", {{"Range", "bytes=0-,0-"}})->status, 416);
}

/// The most memory that the process has taken since `ResetPeak`, in bytes.
int64_t PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives the peak of resident memory in kB: stoll skips the blanks before the
        // number and stops at the unit, and the shift by 10 makes bytes of it.
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) << 10;
    }
    return 0;
}

// Writing 5 to this file makes Linux set the peak back to what the process holds now, so that
// memory used by earlier tests does not hide what follows.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

TEST_F(WebService, ARequestForManyRangesCostsNoMoreThanOneForTheWholeFile) {
    Files::Write(content / "videos/film.mp4", std::string(1 << 20, 'f'));
    // 201 ranges, each for the whole film of 1 MiB. Putting such a reply together in memory would
    // take about 201 MiB, well over the 32 MiB allowed below.
    std::string ranges = "bytes=0-";
    for (int count = 0; count < 200; ++count) ranges += ",0-";
    for (const char* method : {"GET", "HEAD"}) {
        SCOPED_TRACE(method);
        ResetPeak();
        // The server runs in this process, so what it takes for the reply shows up in this figure.
        const int64_t before = PeakMemory();
        Peer peer(services->WebAddress());
        peer.Send(
            Text::Format("{0} /stream/film.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: {1}\r\n\r\n", method, ranges));
        EXPECT_THAT(peer.ReplyBy(Peer::Now() + std::chrono::seconds(5)), testing::StartsWith("HTTP/1.1 416"));
        EXPECT_LT(PeakMemory() - before, 32 << 20);
    }
}

TEST_F(WebService, SalesAreAppliedByTheServer) {
    SignIn();
    SetUser("Hourglass", 91);
    // The list has one entry. Buying the photo with index 2 must lengthen it, with a 0 in the gap
    // and a 1 at the end, and leave the other list alone.
    services->Data().documents.Put("LifeTimePhoto", id, {{"Event", Value::List({2})}, {"Common", Value::List({1})}});
    Announce(R"({"seasonal_discount": {"rate": "70"}, "events": [
        {"event_code": 9, "end_datetime": "2030-01-01 00:00:00", "parameters": {"rate": "100"}},
        {"event_code": 9, "end_datetime": "2031-01-01 00:00:00", "parameters": {"rate": "25"}}]})");
    // The event that ended in January is over by the virtual clock, so its rate of 100 does not
    // count, and the one of 25 does: 80 less a quarter is 60, and 91 - 60 = 31. The price that the
    // game sends is the one before the sale.
    EXPECT_EQ(Buy("open_deep_story", "80"), R"({"Hourglass":31,"DS":true})");
    EXPECT_THAT(Buy("open_seasonal", "100", {{"item_index", "0"}, {"photo_index", "2"}}),
                HasSubstr(R"("Hourglass":0,)"));
    EXPECT_EQ(services->Data().documents.Get("LifeTimePhoto", id),
              (Cloud::Document{{"Event", Value::List({2, 0, 1})}, {"Common", Value::List({1})}, {"Revision", 1}}));
}

TEST_F(WebService, AStoryIsBoughtOnceWhateverTheGameAsks) {
    SignIn();
    SetUser("Hourglass", 1'200);
    // No request id, so the second purchase in the loop is a new request and not a repeat. That it
    // costs nothing must come from the story being owned already.
    const auto buying = [&](const char* action) { return Changing("-550", "0", {{"action_name", ToBase64(action)}}); };
    for (const char* action : {"hourglass.open_sorel_after_dlc", "hourglass.open_daltorvane_dlc"}) {
        SCOPED_TRACE(action);
        const int64_t revision = Cloud::RevisionOf(User());
        EXPECT_EQ(Post("/token/update", buying(action))["code"], 1);
        EXPECT_EQ(User()["Hourglass"], 650);
        EXPECT_EQ(Cloud::RevisionOf(User()), revision + 1) << "each write of the service raises the revision";
        // Owned already, as the game on another device bought it: a request of another id costs nothing.
        EXPECT_EQ(Post("/token/update", buying(action))["code"], 1);
        EXPECT_EQ(User()["Hourglass"], 650);
        // Back to the start, so that the second story is bought from the same balance and the same
        // numbers hold.
        SetUser("Hourglass", 1'200);
    }
    EXPECT_EQ(User()["IsIvrelAfterBuy"], true);
    EXPECT_EQ(User()["IsDaltorvaneDlcBuy"], true);
}

TEST_F(WebService, RewardsAreCreditedOnceAndEventsRepeatAtRuntime) {
    Announce(R"({"login_reward": {"id": "a", "hourglass": 1}, "update_reward": {"id": "a", "hourglass": 2},
        "hourglass_table": {"deep": {"unlock_cost": "60"}},
        "events": [{"event_code": 4, "end_datetime": "2031-01-01 00:00:00", "parameters": {"hourglass": "4"}}]})");
    Json login = SignIn();
    EXPECT_EQ(login["fhg"], 1);
    EXPECT_EQ(Login()["fhg"], 0);
    const Fields birthday{{"user_id", id}, {"event_code", "4"}};
    // In the first round the event is still open, its item is given and so is the reward for the
    // update; in the second all three say no. Together with the login's 1 that makes 30 + 1 + 4 +
    // 2 = 37.
    for (const bool isFirst : {true, false}) {
        EXPECT_EQ(Post("/info/event/status", birthday)["status"], isFirst);
        EXPECT_EQ(Post("/info/event/provide-item", birthday)["code"], isFirst);
        EXPECT_EQ(Post("/update_reward", birthday)["code"], isFirst);
    }
    EXPECT_EQ(User()["Hourglass"], 37);

    EXPECT_EQ(login["event_list"][0]["parameters"], R"({"hourglass":"4"})");
    EXPECT_EQ(login["hourglass_table"], R"({"deep":{"unlock_cost":"60"}})");
    // The check while the game runs must give the same tables as the login did. They are JSON
    // written into strings, as the two lines above show.
    const Json check = Post("/info/event/runtime-event-checker", {{"email", kEmail}});
    for (const char* name : {"event_list", "hourglass_table", "notice_popup"}) EXPECT_EQ(check.at(name), login[name]);
}

TEST_F(WebService, SimultaneousCreditsAllCount) {
    SignIn();
    // Sent without waiting for the replies, so that the credits meet in the service. If two of
    // them read the same balance and both wrote it back plus one, a credit would be missing from
    // 30 + 10 + 2 = 42.
    for (int count = 0; count < 10; ++count)
        Http::Post(settings.Global.InfoServerUrl + "/token/update", Changing("1", "0"));
    const Json reply =
        Post("/user/space_chip_update_reward", Changing("2", "7", {{"SST", "noon"}, {"ABS", "0"}, {"ASS", "1"}}));
    EXPECT_THAT(JsonString(reply, "result"), HasSubstr(R"("LTH":7,"SST":"noon","ABS":false,"ASS":true)"));
    EXPECT_EQ(User()["Hourglass"], 42);
}

TEST_F(WebService, BundlesHaveTrueSizesAndVersionsThatFollowTheirBytes) {
    const Files::Path bundles = content / "asset-bundles/Android";
    const auto listed = [&](const char* filter) {
        return Post("/info/assets", {{"category", "Android"}, {"filter_list", filter}});
    };
    // An entry reads "version;size", and stoi stops at the semicolon, so this is the version
    // alone.
    const auto version = [&] { return std::stoi(JsonString(listed("")["assets"], "Text/scenario_en")); };
    Files::Write(bundles / "Text/scenario_en.m", "12345");
    Files::Write(bundles / "Data/lang.m", "1");
    Announce("{}");

    const int first = version();
    // The filter names bundles without their folder. Data/lang is not in it and must be missing
    // from the reply, and "other", which does not exist, adds nothing. The 5 is the size of the
    // file in bytes.
    EXPECT_EQ(
        JsonText(listed("scenario_en,other")),
        Text::Format(R"({{"code":1,"assets":{{"Text/scenario_en":"{0};5"}},"dummymap":{{"Text":"Text"}}}})", first));
    // The same bytes written again change the file's time but not its version, so the game need
    // not fetch it again. The next write has other bytes of the same length: the size could not
    // tell them apart, and the version has to rise.
    Files::Write(bundles / "Text/scenario_en.m", "12345");
    EXPECT_EQ(version(), first);
    Files::Write(bundles / "Text/scenario_en.m", "54321");
    EXPECT_GT(version(), first);

    EXPECT_EQ(Get("/asset-bundles/Android/Text/scenario_en.m").Body, "54321");
    // "%2F" and "%2E" are a slash and a dot in URL encoding, so the check must hold for the
    // decoded path. events.json lies in the content folder too, but outside what is served.
    for (const char* path :
         {"/events.json", "/asset-bundles/..%2F..%2Fservices/secrets.json", "/stream/%2E%2E/events.json"}) {
        EXPECT_EQ(Get(path).Error, "404 Not Found") << path;
    }

    // A link that leads out of the folder, as to the services' secrets, is none of its content, and a FIFO is nothing.
    Files::Write(scratch.Path() / "outside/secrets.json", "secret");
    Files::Write(content / "videos/film.mp4", "film");
    std::filesystem::create_symlink(scratch.Path() / "outside/secrets.json", content / "videos/leak.mp4");
    // Relative to the link's own folder: three steps up from asset-bundles/Android lead past the
    // content folder to the scratch folder.
    std::filesystem::create_symlink("../../../outside", bundles / "out");
    std::filesystem::create_symlink("film.mp4", content / "videos/again.mp4");
    std::filesystem::create_symlink(scratch.Path() / "outside/secrets.json", bundles / "Text/leak.m");
    ASSERT_EQ(::mkfifo((content / "videos/fifo.mp4").c_str(), 0600), 0);
    for (const char* path : {"/stream/leak.mp4", "/asset-bundles/Android/out/secrets.json",
                             "/asset-bundles/Android/Text/leak.m", "/stream/fifo.mp4"}) {
        EXPECT_EQ(Get(path).Error, "404 Not Found") << path;
    }
    EXPECT_FALSE(listed("")["assets"].contains("Text/leak")) << "nor listed";
    // A link that stays inside the folder is followed here. Where openat2 is refused it is not, as
    // a later test shows.
    EXPECT_EQ(Get("/stream/again.mp4").Body, "film");
}

TEST_F(WebService, TheDonationBoardCountsItsCausesAndNothingElse) {
    // Gives the response as it is and not its JSON, since the refused votes below are told by
    // their status.
    const auto vote = [&](const std::string& value) {
        return Await<Http::Response>([&](auto done) {
            Http::Post(settings.Global.InfoServerUrl + "/info/donation/select_update", {{"value", value}}, done);
        });
    };
    const auto count = [&] { return Post("/info/donation/get_count", {{"donation_name", "christmas_2018"}})["count"]; };
    // Left by a version that counted anything.
    services->Data().documents.Put("Donation", "campaign", {{"goose", 2}, {"<script>", 9}});
    // The document also holds 9 under a name that is no cause, and the count leaves it out. Each
    // accepted vote then adds one to the total over all causes: 3 after the first, 4 after the
    // second, though that went to another cause.
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(ParseJson(vote("goose").Body).value()["count"], 3);
    EXPECT_EQ(ParseJson(vote("cellar").Body).value()["count"], 4);
    // A name must match exactly: other capitals, a trailing blank, a prefix or two names in one
    // are refused, and the count stays at 4.
    for (const char* garbage : {"", "Goose", "goose ", "donation.goose", "1", "<script>", "greenhouse,balloon"}) {
        EXPECT_EQ(vote(garbage).Status, 400) << garbage;
    }
    EXPECT_EQ(count(), 4);
}

/// Runs `body` on a thread of its own, and on the threads that it starts, where openat2 fails with `refusal`: as on a
/// kernel from before it (ENOSYS) or in a sandbox whose seccomp filter refuses it (EPERM).
void WithoutOpenat2(int refusal, const std::function<void()>& body) {
    // A seccomp filter cannot be taken off a thread again, and threads started from it inherit it.
    // On a thread of its own it ends with that thread and leaves the test's untouched. The join at
    // the end keeps the captured references valid.
    std::thread([&] {
        // Loads the number of the system call. If it is openat2's, the next instruction returns
        // the error; if not, the jump skips one instruction to the one that allows the call.
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(refusal) & SECCOMP_RET_DATA)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog program{.len = std::size(filter), .filter = filter};
        // Without this flag, the kernel lets only a privileged process install a filter. If either
        // prctl fails, ASSERT returns from the thread and `body` is not run.
        ASSERT_EQ(::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
        ASSERT_EQ(::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), 0);
        body();
    }).join();
}

TEST_F(WebService, ContentIsServedWhereOpenat2IsRefusedAndNoLinkLeadsOut) {
    const Files::Path bundles = content / "asset-bundles/Android";
    Files::Write(bundles / "Text/scenario_en.m", "12345");
    Files::Write(content / "videos/film.mp4", "film");
    Files::Write(scratch.Path() / "outside/secrets.json", "secret");
    // Four links that lead out, to a file or a folder, absolute or relative, then one that stays
    // inside and a FIFO. The last two tell the fallback from the usual way of opening: the inner
    // link is refused here and served once openat2 works.
    std::filesystem::create_symlink(scratch.Path() / "outside/secrets.json", content / "videos/leak.mp4");
    std::filesystem::create_symlink("../../../outside", bundles / "out");
    std::filesystem::create_symlink(scratch.Path() / "outside", bundles / "Far");
    std::filesystem::create_symlink(scratch.Path() / "outside/secrets.json", bundles / "Text/leak.m");
    std::filesystem::create_symlink("film.mp4", content / "videos/again.mp4");
    ASSERT_EQ(::mkfifo((content / "videos/fifo.mp4").c_str(), 0600), 0);
    Announce("{}");

    for (const int refusal : {ENOSYS, EPERM}) {
        SCOPED_TRACE(refusal);
        // Begins before the server starts, so that the message about the refusal is caught
        // whenever it is written.
        testing::internal::CaptureStderr();
        WithoutOpenat2(refusal, [&] {
            // The server's threads are started here, and so are refused too.
            Start();
            EXPECT_EQ(Get("/asset-bundles/Android/Text/scenario_en.m").Body, "12345");
            // Asks for a part as well, so that reading from an offset is tried on a file opened by
            // the walk: "film" from byte 1 on is "ilm".
            const auto range = httplib::Client(services->WebAddress()).Get("/stream/film.mp4", {{"Range", "bytes=1-"}});
            ASSERT_TRUE(range);
            EXPECT_EQ(range->status, 206);
            EXPECT_EQ(range->body, "ilm");
            const Json listed = Post("/info/assets", {{"category", "Android"}})["assets"];
            // One bundle in all: the linked file and the files behind the linked folders are not
            // listed either.
            EXPECT_EQ(listed.size(), 1);
            EXPECT_THAT(JsonString(listed, "Text/scenario_en"), testing::EndsWith(";5"));
            // The walk takes no link at all, not even one that stays inside.
            for (const char* path : {"/stream/leak.mp4", "/asset-bundles/Android/out/secrets.json",
                                     "/asset-bundles/Android/Far/secrets.json", "/asset-bundles/Android/Text/leak.m",
                                     "/stream/fifo.mp4", "/stream/again.mp4",
                                     "/asset-bundles/..%2F..%2Fservices/secrets.json", "/stream/%2E%2E/events.json"}) {
                EXPECT_EQ(Get(path).Error, "404 Not Found") << path;
            }
        });
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr(Text::Format("openat2 is refused ({0})", std::strerror(refusal))));
        // Where it is allowed again, it is used again.
        Start();
        // Start has replaced the server whose threads carried the filter by one started from the
        // test's own thread, so the inner link is followed again.
        EXPECT_EQ(Get("/stream/again.mp4").Body, "film");
    }
}

// The server's own check of a path keeps every ".." away from the folder walk, so the walk is asked directly: it is
// the last guard of the content's folder, and takes no step that is not a plain name.
TEST_F(WebService, TheFolderWalkTakesOnlyPlainNames) {
    Files::Write(content / "videos/film.mp4", "film");
    Files::Write(content / "videos/sub/clip.mp4", "clip");
    Files::Write(scratch.Path() / "outside/secrets.json", "secret");
    const Files::Path videos = content / "videos";
    // Some of the refused names would end up at a file inside the folder, such as
    // "sub/../film.mp4". They are refused by their form all the same: a step that is empty, a dot
    // or two dots opens nothing, wherever it leads.
    const struct {
        const char* name;
        bool opens;
    } cases[] = {{"film.mp4", true},
                 {"sub/clip.mp4", true},
                 {"sub/../film.mp4", false},
                 {"../videos/film.mp4", false},
                 {"../../outside/secrets.json", false},
                 {"./film.mp4", false},
                 {"sub//clip.mp4", false},
                 {"sub/", false}};
    // Refusing openat2 is what makes Open take the walk, the code that this test is for.
    WithoutOpenat2(EPERM, [&] {
        for (const auto& [name, opens] : cases) {
            const auto file = Backends::Local::ServedFile::Open(videos, name);
            EXPECT_EQ(file != nullptr, opens) << name;
        }
        // Shows that the walk opened the file in the subfolder and not just something: it reads
        // four bytes from the start.
        EXPECT_EQ(Backends::Local::ServedFile::Open(videos, "sub/clip.mp4")->Read(0, 4), "clip");
    });
}

TEST_F(WebService, TimeFollowsTheClockAndAPathCanBeMadeToFail) {
    using Kind = Faults::Fault::Kind;
    // Each fault is for one request whose path begins with /info, and they are used up in the
    // order in which they were added: a status, a dropped connection, a body that is no JSON. The
    // fourth request is answered normally again.
    for (const Faults::Fault fault : {Faults::Fault{Kind::Status, 503}, {Kind::Drop}, {Kind::Garbage}})
        services->Data().faults.Add("/info", fault, 1);
    EXPECT_EQ(Get("/info/time").Error, "503 Service Unavailable");
    EXPECT_TRUE(Get("/info/time").IsNetworkError());
    EXPECT_FALSE(ParseJson(Get("/info/time").Body));

    Clock::Advance(TimeSpan::FromSeconds(0.5));
    // The clock stands still at 09:00:00 on 1 March 2030, taken as UTC, which is 1898586000 in
    // Unix time. The half second that Advance added shows as the fraction.
    EXPECT_EQ(Get("/info/time?timestamp=1").Body, R"({"code":1,"utc_now":1898586000.5})");

    // The callback of a cancelled request must not run, so it fails the test if it does. The
    // request after it gives a late callback the time to show, and checks as well that an address
    // that is not HTTP ends in an error.
    const auto cancelled = Http::Get(settings.Global.InfoServerUrl + "/info/time", [](const auto&) { FAIL(); });
    cancelled->Cancel();
    EXPECT_NE(Await<Http::Response>([](auto done) { Http::Get("file:///etc/hostname", done); }).Error, "");
}

}  // namespace
}  // namespace Nimbra::Platform
