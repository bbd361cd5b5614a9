#include "web_service/sdk/login_kit.h"

#include "interface/control/user_interface.h"
#include "platform/codec.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/inbox.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/publisher_token.h"
#include "platform/random.h"
#include "platform/regex.h"
#include "platform/text.h"
#include "web_service/sdk/kit_constants.h"

namespace Nimbra::SDK::Tellwick {

using Platform::Device;
using Platform::Json;
using Platform::Object;
namespace Files = Platform::Files;
namespace LoginResult = Component::LoginResult;

namespace {

constexpr int kCannotStoreAccount = 6001;
constexpr char kGuestLogin[] = "4";
constexpr char kMemberLogin[] = "1";

struct Account {
    std::string id;
    /// Empty for a guest.
    std::string address;
};

Files::Path AccountFile() { return Device::InternalDataPath() / "tellwick-account.json"; }

Account LoadAccount() {
    const Json stored = Platform::ParseJson(Files::Read(AccountFile()).value_or("")).value_or(Json());
    return {Platform::JsonString(stored, "id"), Platform::JsonString(stored, "address")};
}

bool Store(const Account& account) {
    const Json stored = {{"id", account.id}, {"address", account.address}};
    return static_cast<bool>(Files::Write(AccountFile(), stored.dump(), Files::Access::OwnerOnly));
}

TWKApiFactory::Result Vouch(const Account& account) {
    return {LoginResult::SUCC,
            {.userID = account.id,
             .token = Platform::PublisherToken(account.id),
             .openID = account.id,
             .userMail = account.address,
             .loginName = account.address,
             .LOID = account.address.empty() ? kGuestLogin : kMemberLogin}};
}

Object Open(const char* name) {
    return Object::Instantiate(std::string("LoginKit/") + name, Control::UserInterface::GetHighestOrderCanvas());
}

void Bind(const Object& screen, const char* button, Platform::Action action) {
    screen.Child(button).As<Platform::Button>().OnClick(std::move(action));
}

}  // namespace

TWKApiFactory::TWKApiFactory(const std::string& appKey, const std::string& appSecret, const std::string& version,
                             Observers given)
    : observers(std::move(given)) {
    Platform::Log::Info("The login kit starts for {}", version);
    const Json started = {{"result", Component::Constant::INIT_SUCCESS},
                          {"device_id", Platform::Codec::ToHex(Platform::Codec::Sha256(appKey + Device::Id()))}};
    const std::string result =
        appKey.empty() || appSecret.empty() ? Component::Constant::RESULT_NOT_ZERO : started.dump();
    Answer([tell = observers.onInitFinish, result] { tell(result); });
}

TWKApiFactory::~TWKApiFactory() { screen.Destroy(); }

void TWKApiFactory::startlogin() {
    screen.Destroy();
    screen = Open("KitLogin");
    screen.Set("address", LoadAccount().address);
    screen.Set("offline", !Device::IsReachable());
    Bind(screen, "continueButton", Guard([this] { SignIn(); }));
}

void TWKApiFactory::SignIn() {
    Account account = LoadAccount();
    const bool isNew = account.id.empty();
    if (isNew) account.id = Platform::Codec::ToHex(Platform::Random::SecureBytes(12));

    Result result = Vouch(account);
    if (!Device::IsReachable()) {
        result = {LoginResult::FAIL};
    } else if (isNew && !Store(account)) {
        result = {kCannotStoreAccount};
    }
    signedIn = result.errorCode == LoginResult::SUCC;
    Answer([tell = observers.onLoginUserFinish, result] { tell(result); });
}

void TWKApiFactory::logOut() {
    screen.Destroy();
    screen = Open("KitLogout");
    screen.Set("canBind", signedIn && LoadAccount().address.empty());
    Bind(screen, "bindButton", Guard([this] { BindAndSignOut(); }));
    Bind(screen, "signOutButton", Guard([this] { CloseLogout(true); }));
    Bind(screen, "stayButton", Guard([this] { CloseLogout(false); }));
}

void TWKApiFactory::BindAndSignOut() {
    static const Platform::Regex address(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    Account account = LoadAccount();
    account.address = Platform::Text::Trim(screen.Child("addressInput").As<Platform::InputField>().Text());
    if (!address.IsMatch(account.address)) return screen.Set("problemKey", "register.code.4");
    if (!Store(account)) return screen.Set("problemKey", "general.save_failed");

    Answer([tell = observers.onBindUserFinish, result = Vouch(account)] { tell(result); });
    CloseLogout(true);
}

void TWKApiFactory::CloseLogout(bool signOut) {
    screen.Destroy();
    if (signOut) signedIn = false;
    Answer([tell = observers.onExitFinish, signOut] { tell(signOut); });
}

void TWKApiFactory::Answer(Platform::Action answer) {
    if (answering.joinable()) answering.join();
    answering = std::jthread([answer, inFlight = Platform::Inbox::Work()] { answer(); });
}

}  // namespace Nimbra::SDK::Tellwick
