/*
 * Names what the client and its servers must agree on: paths, form fields and result codes. An
 * endpoint holds only a server and a path, so it is a compile-time constant that needs no web
 * client; the address is joined on when Url() is called. Requests are then built from that URL and
 * a form keyed by the PARAMS names, and the number in the reply is compared with the CODE group of
 * the request that was sent.
 */
#pragma once

#include <string>

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants::WEB_SERVICE {

// Url() takes every value but Game for Info, so a further server needs a branch of its own there.
enum class Server { Game, Info };

/// A path on one of the two servers.
struct Endpoint {
    Server server;
    // Begins with a slash, because Url() puts nothing between address and path. The pointer is not
    // owned, so the text must outlive the endpoint, as a string literal does.
    const char* path;

    // Builds a new string at each call. The path is appended as it stands, with no placeholder
    // filled in.
    std::string Url() const;
};

/// The game server's address. It is read from the web client at first use and kept for the process.
const std::string& BASE_URL();

inline constexpr Endpoint LOGIN{Server::Game, "/login"};
inline constexpr Endpoint AUTOLOGIN{Server::Game, "/login/auto"};
inline constexpr Endpoint REGISTER{Server::Game, "/register"};
inline constexpr Endpoint SESSION_REFRESH{Server::Game, "/session/refresh"};
inline constexpr Endpoint TERMS_REFRESH{Server::Game, "/terms/refresh"};
inline constexpr Endpoint REQUEST_REWARD_UPDATE{Server::Game, "/update_reward"};
inline constexpr Endpoint SPACE_CHIP_REWARD_UPDATE{Server::Game, "/user/space_chip_update_reward"};
// The path is what the server sees, not the constant's name, and the two differ here and in some
// entries below. Renaming a constant leaves the requests as they are; editing its text does not.
inline constexpr Endpoint OPEN_TOLVEKAFTER{Server::Game, "/user/open_v_after"};
inline constexpr Endpoint RESET_TOLVEKAFTER{Server::Game, "/user/reset_v_after"};
inline constexpr Endpoint OPEN_SECRET_EPISODE{Server::Game, "/user/open_secret_episode"};
inline constexpr Endpoint OPEN_NERITH_BEHIND{Server::Game, "/user/open_nerithbehind_story"};
inline constexpr Endpoint OPEN_SPECIAL_ITEM{Server::Game, "/user/open_special_item"};
inline constexpr Endpoint OPEN_VALENTINE_DAY{Server::Game, "/user/open_valentine_day"};
inline constexpr Endpoint OPEN_DEEP_STORY{Server::Game, "/user/open_deep_story"};
inline constexpr Endpoint OPEN_ANTHOR_STORY{Server::Game, "/user/open_another_story"};
inline constexpr Endpoint UNLOCK_SAVE_SLOT{Server::Game, "/user/unlock_save_slot"};
inline constexpr Endpoint OPEN_AFTER_ENDING{Server::Game, "/user/open_after_ending"};
inline constexpr Endpoint OPEN_SEASONAL{Server::Game, "/user/open_seasonal"};
// Serves both forms of PostEmailUpdate: one identifies the player by user id, the other by
// password.
inline constexpr Endpoint ACCOUNT_EMAIL_UPDATE{Server::Game, "/account/email/update"};
inline constexpr Endpoint ACCOUNT_PASSWORD_UPDATE{Server::Game, "/account/password/update"};
inline constexpr Endpoint ACCOUNT_PASSWORD_FORGOT{Server::Game, "/account/password/forgot"};
// PostGuestRegister sends a guest's conversion here; REGISTER is for PostRegister.
inline constexpr Endpoint ACCOUNT_GUEST_UPDATE{Server::Game, "/account/guest/update"};
inline constexpr Endpoint ACCOUNT_DELETE{Server::Game, "/account/delete"};
inline constexpr Endpoint IOS_NOTIFICATION_SUBSCRIBE{Server::Game, "/ios-notification/subscribe"};
inline constexpr Endpoint IOS_NOTIFICATION_UNSUBSCRIBE{Server::Game, "/ios-notification/unsubscribe"};

namespace INFO {
/// The information server's address, kept in the same way.
const std::string& BASE_URL();

// Inside this namespace a plain BASE_URL() means the information server's. Endpoint::Url() is
// defined outside it and goes by the `server` field, so an entry placed here must still say
// Server::Info.
inline constexpr Endpoint TIME{Server::Info, "/info/time"};
inline constexpr Endpoint ASSET_UPDATES{Server::Info, "/info/assets"};
// The path's prefix does not tell the server: these two go to the information server, while the
// other "/account/" paths go to the game server.
inline constexpr Endpoint ACCOUNT_BAN{Server::Info, "/account/ban"};
inline constexpr Endpoint ACCOUNT_UNBAN{Server::Info, "/account/unban"};
inline constexpr Endpoint GDPR_UPDATE{Server::Info, "/info/gdpr_update"};
inline constexpr Endpoint UPDATE_TOKEN{Server::Info, "/token/update"};
inline constexpr Endpoint REFUND_SPEND{Server::Info, "/token/refund"};
inline constexpr Endpoint RUNTIME_EVENT_CHECK{Server::Info, "/info/event/runtime-event-checker"};
inline constexpr Endpoint GET_DONATION_CURRENT_COUNT{Server::Info, "/info/donation/get_count"};
inline constexpr Endpoint UPDATE_DONATION_COUNT{Server::Info, "/info/donation/select_update"};
inline constexpr Endpoint REQUEST_PROVIDE_EVENT_ITEM{Server::Info, "/info/event/provide-item"};
inline constexpr Endpoint GET_SERVER_EVENT_STATUS_BY_CODE{Server::Info, "/info/event/status"};
inline constexpr Endpoint GET_TITLE_IMAGE_EVENT{Server::Info, "/info/check/title/image"};
}  // namespace INFO

namespace DATABASE {
// Url() returns the "{0}" unchanged, so the caller has to format the table into the result before
// sending.
inline constexpr Endpoint LOAD_TABLE{Server::Game, "/data/dynamo/load/{0}"};
inline constexpr Endpoint UPDATE_TABLE{Server::Game, "/data/dynamo/update/{0}"};
}  // namespace DATABASE

namespace GET {
// The namespace does not choose the HTTP method. That depends on whether the request is made with
// a form.
inline constexpr Endpoint GET_REWARD_CHIP_STATE{Server::Game, "/data/dynamo/get/reward-chip-state"};
}  // namespace GET

namespace PARAMS {
// The texts are the field names as sent, so changing one changes the request itself.
inline constexpr char EMAIL[] = "email";
inline constexpr char USER_ID[] = "user_id";
inline constexpr char SESSION_ID[] = "session_id";
inline constexpr char PASSWORD[] = "password";
inline constexpr char LANG[] = "lang";
inline constexpr char DEVICE_OS[] = "device_os";
inline constexpr char DEVICE_TOKEN[] = "device_token";
inline constexpr char VERSION[] = "version";
inline constexpr char BUNDLE[] = "bundle";
// Sent as a decimal number in text: PostLogin turns 1 into "1".
inline constexpr char IS_GUEST[] = "is_guest";
inline constexpr char NEW_EMAIL[] = "new_email";
inline constexpr char NEW_PASSWORD[] = "new_password";
inline constexpr char TOKEN[] = "token";
inline constexpr char HOURGLASS[] = "hourglass";
inline constexpr char LIFE_TIME_HEART[] = "lift_time_heart";
inline constexpr char LAST_TIMESTAMP[] = "last_timestamp";
inline constexpr char ENABLED_COMPENSATION[] = "enabled_compensation";
inline constexpr char CATEGORY[] = "category";
inline constexpr char FILTER_LIST[] = "filter_list";
inline constexpr char UUID[] = "uuid";
inline constexpr char LOID[] = "loid";
inline constexpr char DEVICE_ID[] = "device_id";
inline constexpr char ACTION_NAME[] = "action_name";
inline constexpr char CLOUD_EVENT_CODE[] = "event_code";
/// Names a request that moves a balance, so that the server answers a repeat as it did the first and moves nothing
/// again. A server that does not know the field ignores it.
inline constexpr char REQUEST_ID[] = "request_id";
}  // namespace PARAMS

namespace CODE::AUTH::LOGIN {
// Refusals lie on both sides of zero, so a reply must be tested for equality with VALID and not by
// its sign: IP_BLOCK is 3, yet it is no success.
inline constexpr int INVALID_SESSION = -3;
inline constexpr int INVALID_PASSWORD_DIFFERENT = -2;
inline constexpr int INVALID_USER_ACCOUNT_NONE = -1;
inline constexpr int INVALID = 0;
inline constexpr int VALID = 1;
inline constexpr int IP_BLOCK = 3;
}  // namespace CODE::AUTH::LOGIN

namespace CODE::AUTH::REGISTER {
// Numbered apart from the login codes: 3 means EXISTING_EMAIL here and IP_BLOCK there. The web
// client also puts the number of a refusal into a translation key, such as "register.code.3", so a
// new code needs a text of that name.
inline constexpr int VALID = 1;
inline constexpr int INVALID_GENERAL = 2;
inline constexpr int EXISTING_EMAIL = 3;
inline constexpr int INVALID_EMAIL = 4;
inline constexpr int INVALID_PASSWORD = 5;
inline constexpr int UPDATE_FAILED = 6;
}  // namespace CODE::AUTH::REGISTER

}  // namespace Nimbra::Config::Constants::WEB_SERVICE

namespace Nimbra::Config::Constants::ENCRYPT {

/// The text cipher's key, which the game server shares: Base64 of 24 bytes.
const std::string& KEY();

}  // namespace Nimbra::Config::Constants::ENCRYPT
