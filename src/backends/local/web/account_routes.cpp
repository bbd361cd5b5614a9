#include "backends/local/web/credentials.h"
#include "backends/local/web/password_hash.h"
#include "backends/local/web/service.h"
#include "backends/local/web/user_document.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"

namespace Nimbra::Backends::Local {

using namespace Platform;

namespace {

/// What the compensations for lifted bans are named among the rewards that an account has had, with their number.
constexpr char kUnbanned[] = "unban compensation ";

/// The account that the form's "email" and "password" open.
std::optional<Account> Authenticate(Service& service, const Form& form) {
    const std::optional<Account> account = service.accounts.FindByEmail(form.Text("email"));
    return account && KnowsPassword(*account, service.Secret(form, "password")) ? account : std::nullopt;
}

/// An account of the publisher's has no password; it must have signed in.
std::optional<Account> AuthenticateBound(Service& service, const Form& form) {
    const std::optional<Account> account = service.accounts.FindByPublisherIdentity("kit " + form.Text("user_id"));
    return account ? std::optional(service.accounts.RequireSignedIn(account->id)) : std::nullopt;
}

AccountCode SetEmail(Service& service, Account& account, const std::string& email) {
    if (!IsValidEmail(email)) return BadEmail;
    if (const auto owner = service.accounts.FindByEmail(email); owner && owner->id != account.id) return EmailTaken;
    service.accounts.ChangeEmail(account, email);
    return Done;
}

void SetPassword(Service& service, Account& account, const std::string& password) {
    account.passwordHash = PasswordHash::Make(password);
    account.resetHash.clear();
    service.accounts.EndOtherSessions(account);
}

Json UpdateEmail(Service& service, const Form& form) {
    const bool isBinding = !form.Has("password");
    std::optional<Account> account = isBinding ? AuthenticateBound(service, form) : Authenticate(service, form);
    if (!account) return Code(WrongLogin);
    const AccountCode code = SetEmail(service, *account, form.Text("new_email"));
    if (code != Done) return Code(code);
    if (isBinding) account->isGuest = false;
    service.accounts.Save(*account);
    return Code(Done);
}

Json UpdatePassword(Service& service, const Form& form) {
    std::optional<Account> account = Authenticate(service, form);
    if (!account) return Code(WrongLogin);
    const std::optional<std::string> password = service.Secret(form, "new_password");
    if (!IsValidPassword(password)) return Code(BadPassword);
    SetPassword(service, *account, *password);
    service.accounts.Save(*account);
    return Code(Done);
}

Json ConvertGuest(Service& service, const Form& form) {
    std::optional<Account> account = Authenticate(service, form);
    if (!account || !account->isGuest) return Code(Invalid);
    const std::optional<std::string> password = service.Secret(form, "new_password");
    if (!IsValidPassword(password)) return Code(BadPassword);
    if (const AccountCode code = SetEmail(service, *account, form.Text("new_email")); code != Done) return Code(code);
    SetPassword(service, *account, *password);
    account->isGuest = false;
    service.accounts.Save(*account);
    return Code(Done);
}

/// With no mail server to hand it to, the mail is left in the services' folder for its owner.
Json MailNewPassword(Service& service, const Form& form) {
    std::optional<Account> account = service.accounts.FindByEmail(form.Text("email"));
    if (!account || account->isGuest || account->passwordHash.empty()) return Code(WrongLogin);
    const std::string password = Codec::ToHex(Random::SecureBytes(8));
    const Files::Path file = service.folder / "mail" / (account->id + ".eml");
    const std::string mail = Text::Format(
        "To: {0}\nSubject: Your Nimbra password\n\nSign in with this password, then choose a new one:\n\n{1}\n",
        account->email, password);
    if (!Files::Write(file, mail, Files::Access::OwnerOnly)) throw std::runtime_error("Cannot write " + file.string());
    Log::Info("The password mail is in {}", file.string());
    account->resetHash = PasswordHash::Make(password);
    service.accounts.Save(*account);
    return Code(Done);
}

Json DeleteAccount(Service& service, const Form& form) {
    const std::optional<Account> account = Authenticate(service, form);
    if (!account) return Code(WrongLogin);
    // The archives go first: where they are kept in the cloud, a failure there leaves the account to try again. Those
    // calls can be slow, so they wait until this transaction has let the other requests in again.
    service.stores.documents.AfterCommit([&service, id = account->id] {
        for (const std::string& bucket : {service.settings.Global.Bucket, service.settings.Regional.Bucket}) {
            for (const auto& entry : service.stores.objects.List(bucket, "save-data/" + id + "/"))
                service.stores.objects.Delete(bucket, entry.Key);
        }
        service.stores.documents.Transaction([&] {
            if (const std::optional<Account> still = service.accounts.Find(id)) service.accounts.Delete(*still);
        });
        Files::Delete(service.folder / "mail" / (id + ".eml"));
    });
    return Code(Done);
}

Json Ban(Service& service, const Form& form) {
    std::optional<Account> account = service.accounts.FindByEmail(form.Text("email"));
    if (!account || !Accounts::HasSession(*account, service.Secret(form, "session_id").value_or("")))
        return Code(WrongLogin);
    account->isBanned = true;
    service.accounts.Save(*account);
    return Code(Done);
}

/// A banned user cannot sign in, so this call needs no sign-in. Repeating it compensates nothing.
Json Unban(Service& service, const Form& form) {
    std::optional<Account> account = service.accounts.Find(form.Text("user_id"));
    const bool wantsCompensation = form.Flag("enabled_compensation");
    if (!account) return Code(WrongLogin);
    UserDocument user(service.stores.documents, account->id);
    return service.answered.Once(user, form, [&]() -> Json {
        // The compensation for each ban lifted is a reward of its own, so that it is credited once however often the
        // unban is asked, also where its write was made and the rest of it failed.
        const auto lifted = std::ranges::count_if(account->claimedRewards,
                                                  [](const std::string& id) { return id.starts_with(kUnbanned); });
        const Announcements::Reward compensation{kUnbanned + std::to_string(lifted + 1),
                                                 std::max(service.Announced().Number("unban_compensation"), 0)};
        const int credited = account->isBanned && wantsCompensation && compensation.hourglasses > 0
                                 ? service.Grant(*account, compensation, user)
                                 : 0;
        user.Save();
        account->isBanned = false;
        service.accounts.Save(*account);
        return {{"code", Done}, {"compensation", credited}};
    });
}

Json Subscribe(Service& service, const Form& form) {
    const Account account = service.accounts.RequireSignedIn(form.Text("user_id"));
    service.stores.documents.Put("NotificationToken", account.id, {{"Token", form.Text("device_token")}});
    return Code(Done);
}

Json Unsubscribe(Service& service, const Form& form) {
    service.stores.documents.Delete("NotificationToken", service.accounts.RequireSignedIn(form.Text("user_id")).id);
    return Code(Done);
}

}  // namespace

Routes AccountRoutes() {
    return {
        {"/account/email/update", UpdateEmail},
        {"/account/password/update", UpdatePassword},
        {"/account/password/forgot", MailNewPassword},
        {"/account/guest/update", ConvertGuest},
        {"/account/delete", DeleteAccount},
        {"/account/ban", Ban},
        {"/account/unban", Unban},
        {"/ios-notification/subscribe", Subscribe},
        {"/ios-notification/unsubscribe", Unsubscribe},
    };
}

}  // namespace Nimbra::Backends::Local
