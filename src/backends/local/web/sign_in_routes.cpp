/*
 * Answers the paths by which a game signs in, registers, refreshes its session and accepts the
 * terms. Each kind of login proves the account in its own way, by password, session or publisher
 * identity, and then passes it to Admit, which builds the welcome reply. The web server runs a
 * handler again when its transaction meets a conflict, so lasting effects belong in the stores,
 * where they are undone with it.
 */
#include "backends/local/web/credentials.h"
#include "backends/local/web/password_hash.h"
#include "backends/local/web/service.h"
#include "backends/local/web/user_document.h"
#include "platform/clock.h"
#include "platform/codec.h"
#include "platform/publisher_token.h"
#include "platform/random.h"
#include "platform/text.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

namespace {

// These numbers go out as the reply's "code", so changing one changes what the game is told.
enum LoginCode { WrongSession = -3, WrongPassword = -2, NoAccount = -1, Refused = 0, Welcome = 1 };

Json LoginReply(LoginCode code) { return {{"code", code}, {"banned", 0}, {"update", 0}, {"terms_check", false}}; }

// Twenty random bytes make 40 hexadecimal digits. The token goes only into the reply; no handler
// here stores it.
std::string NewToken() { return Codec::ToHex(Random::SecureBytes(20)); }

/// The answer to someone who has proved who they are. Without `sessionId` a new session begins.
Json Admit(Service& service, const Form& form, Account account, std::optional<std::string> sessionId = std::nullopt) {
    const Announcements announced = service.Announced();
    // A missing or unreadable bundle counts as 0. With a minimum of 12, "11" is outdated and "12"
    // is not.
    const bool isOutdated = Text::ParseInt(form.Text("bundle")).value_or(0) < announced.Number("minimum_bundle");
    Json reply = LoginReply(Welcome);
    reply["user_id"] = account.id;
    reply["banned"] = account.isBanned ? 1 : 0;
    reply["update"] = isOutdated ? 1 : 0;
    // The code is still Welcome here, with the reason in "banned" or "update". Leaving now means
    // no session, no reward and no sign-in mark.
    if (account.isBanned || isOutdated) return reply;

    // Saved at once, because Grant saves the account only when it records a reward, and a user who
    // has had it would otherwise lose the new session.
    if (!sessionId) {
        sessionId = Accounts::OpenSession(account);
        service.accounts.Save(account);
    }
    reply["session_id"] = *sessionId;
    reply["token"] = NewToken();
    // Guests are not asked. Someone who accepted version 2 is asked again once version 3 is
    // announced.
    reply["terms_check"] = !account.isGuest && account.acceptedTerms < announced.Number("terms_version");
    reply["create_time"] = account.created;
    reply["login_utc_time"] = Clock::UtcNow().ToString();
    reply["fhg"] = service.Grant(account, announced.NamedReward("login_reward"));
    const Json& notice = JsonMember(announced["login_reward"], "notice");
    reply["update_notice"] = notice.is_object() ? JsonText(notice) : "{}";
    reply["unlock_greyveil_interface"] = announced["unlock_greyveil_interface"] == true;
    // Merged late, so an event member with the same name as one set above replaces it.
    reply.update(announced.EventData());
    service.accounts.MarkSignedIn(account.id, *sessionId);
    return reply;
}

/// Who the regional edition's login stands for: a user whom the publisher's token vouches for, or else a typed name
/// that only this device can sign in to. Empty when it proves neither.
std::string PublisherIdentity(const Form& form) {
    const std::string userId = form.Text("user_id");
    if (userId.empty()) return {};
    // The "kit " and "device " prefixes keep the two kinds apart: no typed name can produce an
    // identity that the publisher's token vouches for.
    if (Codec::SecretsEqual(form.Text("token"), PublisherToken(userId))) return "kit " + userId;
    if (userId != form.Text("uuid")) return {};
    // The email is lowered, so typing it in another case still leads to the same account.
    return "device " + Codec::ToHex(Codec::Sha256(userId)) + " " + Text::ToLower(form.Text("email"));
}

Json PublisherLogin(Service& service, const Form& form) {
    const std::string identity = PublisherIdentity(form);
    const std::string email = form.Text("email");
    if (identity.empty() || Text::IsBlank(email)) return LoginReply(Refused);
    // The identity is looked up before the email, so a known user gets in whatever email the form
    // now gives.
    if (const auto known = service.accounts.FindByPublisherIdentity(identity)) return Admit(service, form, *known);
    // The email belongs to an account with another identity, or with none. It is refused, not
    // linked.
    if (service.accounts.FindByEmail(email)) return LoginReply(WrongPassword);

    const Account created = service.accounts.Create(
        {.email = email, .publisherIdentity = identity, .isGuest = form.Text("is_guest") == "1"});
    Json reply = Admit(service, form, created);
    reply["register"] = true;
    return reply;
}

Json Login(Service& service, const Form& form) {
    // The absence of the field chooses the publisher's login; an empty password still counts as a
    // password login.
    if (!form.Has("password")) return PublisherLogin(service, form);
    const std::optional<Account> account = service.accounts.FindByEmail(form.Text("email"));
    if (!account) return LoginReply(NoAccount);
    if (!KnowsPassword(*account, service.Secret(form, "password"))) return LoginReply(WrongPassword);
    return Admit(service, form, *account);
}

Json AutomaticLogin(Service& service, const Form& form) {
    const std::optional<Account> account = service.accounts.FindByEmail(form.Text("email"));
    if (!account) return LoginReply(NoAccount);
    const std::optional<std::string> sessionId = service.Secret(form, "session_id");
    if (!sessionId || !Accounts::HasSession(*account, *sessionId)) return LoginReply(WrongSession);
    // Handing the session on makes Admit continue it instead of opening another.
    return Admit(service, form, *account, sessionId);
}

AccountCode CreateAccount(Service& service, const Form& form) {
    const std::string email = form.Text("email");
    const std::optional<std::string> password = service.Secret(form, "password");
    const bool isGuest = form.Text("is_guest") == "1";
    // Only "1" and "0" are accepted, so a form without the field is Invalid and not taken for a
    // full account.
    if (!isGuest && form.Text("is_guest") != "0") return Invalid;
    if (!IsValidEmail(email)) return BadEmail;
    // A guest must send the guest password of the settings, anyone else one that passes the rules.
    // The password is dereferenced below, so a missing one has to be turned away here.
    if (isGuest ? password != service.settings.GuestPassword : !IsValidPassword(password)) return BadPassword;
    if (service.accounts.FindByEmail(email)) return EmailTaken;
    service.accounts.Create({.email = email, .passwordHash = PasswordHash::Make(*password), .isGuest = isGuest});
    return Done;
}

Json Register(Service& service, const Form& form) {
    const AccountCode code = CreateAccount(service, form);
    // Only reports the gift, which a new user's document starts with; nothing is credited and no
    // session begins here.
    return {{"code", code}, {"fhg", code == Done ? UserDocument::JoiningGift : 0}};
}

Json RefreshSession(Service& service, const Form& form) {
    const Account account = service.accounts.RequireSignedIn(form.Text("user_id"));
    return {{"code", 1}, {"identity_id", "local:" + account.id}, {"token", NewToken()}};
}

Json AcceptTerms(Service& service, const Form& form) {
    const std::optional<Account> named = service.accounts.FindByEmail(form.Text("email"));
    if (!named) return Code(false);
    // The form names the account by email, but the sign-in check goes by id, hence the two
    // lookups.
    Account account = service.accounts.RequireSignedIn(named->id);
    account.acceptedTerms = service.Announced().Number("terms_version");
    service.accounts.Save(account);
    return Code(true);
}

}  // namespace

// The web server matches these paths whole and merges this group first. Merging keeps the entry
// already there, so a later group cannot replace one of these.
Routes SignInRoutes() {
    return {
        {"/login", Login},
        {"/login/auto", AutomaticLogin},
        {"/register", Register},
        {"/session/refresh", RefreshSession},
        {"/terms/refresh", AcceptTerms},
    };
}

}  // namespace Nimbra::Backends::Local
