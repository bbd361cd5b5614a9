#pragma once

namespace Nimbra::SDK::Tellwick::Component::LoginResult {

inline constexpr int FAIL = -1;
inline constexpr int SUCC = 1;
inline constexpr int RELOGIN1 = 5005;
inline constexpr int RELOGIN2 = 5008;

}  // namespace Nimbra::SDK::Tellwick::Component::LoginResult

/// The kit's result texts and codes, in its own spelling.
namespace Nimbra::SDK::Tellwick::Component::Constant {

inline constexpr char PRE_NAME[] = "userInfo";
inline constexpr char INIT_SUCCESS[] = "init_success";
inline constexpr char LOGOUT_SUCCESS[] = "logut_success";
inline constexpr char LOGOUT_FAIL[] = "logout_fail";
inline constexpr int HTTP_SUCCESS = 32;
inline constexpr int HTTP_FAIL = 33;
inline constexpr char URL_EMPTY[] = "url is empty";
inline constexpr char RESULT_EMPTY[] = "result is empty";
inline constexpr char EXCEPTION_ERROR[] = "exception_occur";
inline constexpr char RESULT_NOT_ZERO[] = "result_has_error_code";
inline constexpr char JSON_IS_NULL[] = "json is null";
inline constexpr char JSON_IS_WRONG[] = "wrong json";
inline constexpr char NETWORK_NA[] = "network problem: ";
inline constexpr char CONNECT_TIMEOUT[] = "connection timeout ";
inline constexpr char USER_CANCLE[] = "user cancle";
inline constexpr char USER_CANCLE_ONE[] = "user cancle click one time";
inline constexpr char USER_INFO_IS_WRONG[] = "user info is wrong";

}  // namespace Nimbra::SDK::Tellwick::Component::Constant
