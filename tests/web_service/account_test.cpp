/*
 * Runs the account requests against a test server and checks the form that goes out, the notice
 * each reply brings up and the session left in storage. Answer sets the replies for a path, Run
 * carries a request through, and the words left by Note come back from TakeCalls, which tells
 * success callbacks from failure ones. The stored session is shared state: some requests take
 * their email or session id from it, so it has to be written before they are made.
 */
#include "platform/device.h"
#include "platform/files.h"
#include "platform/stored_settings.h"
#include "web_service/client/qryptor.h"
#include "web_service/client/session_arbiter.h"
#include "web_service/web_test.h"

namespace Nimbra::WebService {
namespace {

using Platform::StoredSettings;

class Account : public WebTest {
protected:
    /// The last form sent to the path, unescaped, with each enciphered value as <plain text>.
    std::string Sent(const std::string& path) {
        std::string form;
        // A request must already have gone to the path, since back() needs a body.
        for (const auto& [name, value] : Platform::Http::DecodeForm(server->Bodies(path).back())) {
            // A value that does not decrypt is shown as it was sent, without angle brackets, so a
            // password sent in plain text would fail the comparison.
            const auto plain = Qrypt::Qryptor().Decrypt(value);
            // The set lasts for the whole test, so a repeat is caught across requests as well as
            // within one form. Calling Sent twice for the same body would also trip this check.
            if (plain) EXPECT_TRUE(vectors.insert(value.substr(0, 24)).second) << "An IV was used twice";
            form += (form.empty() ? "" : " ") + name + "=" + (plain ? "<" + *plain + ">" : value);
        }
        return form;
    }

    std::set<std::string> vectors;
};

TEST_F(Account, RequestsCarryTheirFieldsInOrderAndNoPlainSecret) {
    const std::string app = " lang=en-US device_os=android version=1.0.0";
    // The logins carry the app fields followed by bundle and uuid; the register request carries
    // the app fields and then is_guest.
    const std::string device = app + " bundle=100 uuid=" + Platform::Device::Id();
    const std::string guestPassword = "<" + Cloud::Manager::GuestPassword() + ">";
    // This has to come before the table, which reads SessionArbiter::SessionId while it is built.
    // PostGuestRegister also sends the stored ada@x as its email.
    SessionArbiter::WriteData("ada@x", "session");

    // The password with spaces and a plus shows that neither trimming nor form encoding changes
    // it. The empty password of the delete request is still enciphered, hence <> and not an empty
    // value.
    const std::tuple<Platform::Routine, std::string, std::string> cases[] = {
        {Web().PostLogin("a@x", " p+w ", "en-US"), "/login", "email=a@x password=< p+w >" + device},
        {Web().PostAutologin("a@x", SessionArbiter::SessionId, "en-US"), "/login/auto",
         "email=a@x session_id=<session>" + device},
        {Web().PostGuestLogin("en-US"), "/login",
         "email=" + Cloud::Manager::GuestIdentifier() + " password=" + guestPassword + device},
        {Web().PostRegister("a@x", "pw", "en-US", 0, {}), "/register", "email=a@x password=<pw>" + app + " is_guest=0"},
        {Web().PostGuestRegister("n@x", "new", {}, {}), "/account/guest/update",
         "email=ada@x password=" + guestPassword + " new_email=n@x new_password=<new>"},
        {Web().PostEmailUpdate("a@x", "n@x", "pw", {}, {}), "/account/email/update",
         "email=a@x new_email=n@x password=<pw>"},
        {Web().PostPasswordUpdate("a@x", "pw", "new", {}, {}), "/account/password/update",
         "email=a@x password=<pw> new_password=<new>"},
        {Web().PostDeleteAccount("a@x", "", {}, {}), "/account/delete", "email=a@x password=<>"},
        {Web().PostPasswordForgot("a@x", {}, {}), "/account/password/forgot", "email=a@x"},
        {Web().PostTermsRefresh("a@x", {}, {}), "/terms/refresh", "email=a@x"},
    };
    for (const auto& [call, path, form] : cases) {
        Run(call);
        EXPECT_EQ(Sent(path), form);
    }

    // A stored address that carries the guest qualifier is used again for the guest login, whereas
    // with ada@x stored the table expects GuestIdentifier().
    SessionArbiter::UpdateEmail("old" + Constants::DEVICE::GUEST_QUALIFIER());
    Run(Web().PostGuestLogin("en-US"));
    EXPECT_THAT(Sent("/login"), testing::StartsWith("email=old@"));
}

TEST_F(Account, AnUnusableLoginReplyIsExplained) {
    // The HTML page stands twice because one reply must show both the advice and the page's text.
    // A body that is not JSON ends in (1), while readable JSON without the needed members ends in
    // (2-23).
    const std::pair<Platform::Http::Response, std::string> cases[] = {
        {Server::Down(), "(/login)"},
        {Server::Ok(""), "[response is empty.]"},
        {Server::Ok("<!DOCTYPE html><b>Proxy"), "Contact your network administrator."},
        {Server::Ok("<!DOCTYPE html><b>Proxy"), "[<!DOCTYPE html><b>Proxy]"},
        {Server::Ok("{"), "wrong something.(1)"},
        {Server::Ok("{}"), "wrong something.(2-23)"},
    };
    for (const auto& [response, text] : cases) {
        server->Answer("/login", {response});
        Run(Web().PostLogin("a@x", "pw", "en-US"));
        EXPECT_TRUE(Shows("Service unavailable.") && Shows(text)) << text;
    }
    // The two replies are used in turn, one for each PostRegister. The first has no fhg and is
    // reported as unusable despite its code; the second is complete, so its code 3 is explained.
    server->Answer("/register", {Server::Ok(R"({"code":1})"), Server::Ok(R"({"code":3,"fhg":0})")});
    Run(Web().PostRegister("a@x", "pw", "en-US", 0, Note("registered")));
    EXPECT_TRUE(Shows("wrong something.(2-4)"));
    Run(Web().PostRegister("a@x", "pw", "en-US", 0, Note("registered")));
    EXPECT_TRUE(Shows("Account Registration failed!( 3 )") && ShowsText("register.code.3"));
    // Neither reply may call the success callback.
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Account, ARefusedLoginStoresNoSessionButMarksAnInterruptedPurchase) {
    StoredSettings::SetString("prefs.buy_next_day", "u1");
    // The last two rows fix the precedence: a ban is reported although the code is 1, and a needed
    // update is reported ahead of the ban.
    const std::pair<std::string, std::string> cases[] = {
        {R"("code":-3,"banned":0)", "general.error_login"},
        {R"("code":-1,"banned":0)", "general.invalid_login.user_account_none"},
        {R"("code":3,"banned":0)", "general.invalid_login"},
        {R"("code":1,"banned":1)", "general.banned_notice"},
        {R"("code":1,"banned":1,"update":1)", "login.update_to_continue"},
    };
    for (const auto& [members, key] : cases) {
        // The fixed part ends in a comma, so members must hold at least one member for the reply
        // to be valid JSON.
        server->Answer("/login", R"({"terms_check":false,"user_id":"u1","session_id":"s",)" + members + "}");
        Run(Web().PostLogin("a@x", "pw", "en-US"));
        EXPECT_TRUE(ShowsText(key)) << key;
    }
    // Each reply carried session_id "s", so an empty result shows that a refused login does not
    // keep it.
    EXPECT_THAT(SessionArbiter::ReadData(), IsEmpty());
    EXPECT_EQ(StoredSettings::GetString("prefs.buy_next_day"), "u1_reboot");
}

TEST_F(Account, TheTermsComeBeforeTheCode) {
    // Unlike the replies of the test before, this one does not set terms_check to false, and the
    // terms come up first.
    server->Answer("/login", R"({"code":-2,"banned":0})");
    server->Answer("/terms/refresh", R"({"code":0})");
    Run(Web().PostLogin("a@x", "pw", "en-US"));
    // The notice for code -2 is held back until the terms are confirmed.
    EXPECT_FALSE(ShowsText("general.invalid_login.password_different"));
    Game().Tap("confirm_button");
    Game().Advance(1);
    EXPECT_TRUE(ShowsText("general.invalid_login.password_different"));
}

TEST_F(Account, ARefusedChangeNamesItsReason) {
    const auto email = [this] { return Web().PostEmailUpdate("a@x", "n@x", "pw", Note("done"), Note("failed")); };
    const auto password = [this] { return Web().PostPasswordUpdate("a@x", "pw", "new", Note("done"), Note("failed")); };
    // The same code can mean different things: -2 gives register.code.5 for an email and
    // register.code.-2 for a password. The unlisted 7 falls back to register.code.2 for both, and
    // a code that is no number gives the general notice.
    const std::tuple<Platform::Routine, std::string, std::string> cases[] = {
        {email(), "-2", "register.code.5"},
        {email(), "7", "register.code.2"},
        {email(), "3", "register.code.3"},
        {password(), "-2", "register.code.-2"},
        {password(), R"("abc")", "general.invalid_login"},
        {password(), "7", "register.code.2"},
    };
    for (const auto& [call, code, key] : cases) {
        // The short path answers both /account/email/update and /account/password/update.
        server->Answer("/update", R"({"code":)" + code + "}");
        Run(call);
        EXPECT_TRUE(ShowsText(key)) << code;
        EXPECT_THAT(TakeCalls(), ElementsAre("failed"));
    }
    // Success is accepted with the code written as a string.
    server->Answer("/update", R"({"code":"1"})");
    Run(password());
    EXPECT_THAT(TakeCalls(), ElementsAre("done"));
}

TEST_F(Account, TheSessionOfAnEarlierVersionIsReadOnceAndHalfASessionIsDeleted) {
    SessionArbiter::WriteData("new@x", "s");
    // One character becomes 49, so the id is not stored as given.
    EXPECT_EQ(StoredSettings::GetString("prefs.session_id").size(), 49u);
    Platform::Files::Write(SessionArbiter::StoragePath(), "old@x\r\nold-id\r\n");
    // The file is read in preference to the stored new@x, and its line ends are dropped. After
    // that one read HasAutoLogin finds no session at all.
    EXPECT_THAT(SessionArbiter::ReadData(), ElementsAre("old@x", "old-id"));
    EXPECT_FALSE(SessionArbiter::HasAutoLogin());

    // An email without a session id is the half session that DeleteData must still remove.
    SessionArbiter::UpdateEmail("lone@x");
    SessionArbiter::DeleteData();
    EXPECT_FALSE(StoredSettings::HasKey("prefs.session_email"));
}

}  // namespace
}  // namespace Nimbra::WebService
