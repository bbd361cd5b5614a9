#pragma once

#include "foundation/config/constant_types.h"

namespace Nimbra::Config::Constants {

/// Pages that open in the browser. Their addresses are settings.
namespace EXTERNAL_LINKS {

namespace TWITTER {
std::string MAIN();
std::string BOT();
}  // namespace TWITTER

namespace TUMBLR::BASIC {
std::string VALDORN();
}  // namespace TUMBLR::BASIC

namespace TUMBLR::SPANISH {
std::string VALDORN();
}  // namespace TUMBLR::SPANISH

namespace VALDORN {
std::string HOMEPAGE();
std::string OFFICIAL_WEBSITE();

namespace SHOP {
std::string BASE();
std::string ENGLISH();
std::string SPANISH();
}  // namespace SHOP

}  // namespace VALDORN

namespace NAVER {
std::string BLOG();
std::string CAFE();
}  // namespace NAVER

namespace FACEBOOK {
std::string NIMBRA_MESSENGER();
std::string TWK_NIMBRA_MESSENGER();
}  // namespace FACEBOOK

namespace INSTARGRAM {
std::string BASE();
std::string ENGLISH();
}  // namespace INSTARGRAM

namespace STEAM {
std::string FIRST_GAME();
std::string SECOND_GAME();
}  // namespace STEAM

}  // namespace EXTERNAL_LINKS

namespace HELP {

namespace STORE::KOREAN {
std::string MARKET();
std::string CONTACT();
}  // namespace STORE::KOREAN

namespace STORE::ENGLISH {
std::string MARKET();
}  // namespace STORE::ENGLISH

namespace STORE::SPANISH {
std::string MARKET();
}  // namespace STORE::SPANISH

namespace STORE::TWINE {
std::string MARKET();
}  // namespace STORE::TWINE

namespace GENERAL::ENGLISH {
std::string LINK();
std::string SUGGESTIONS();
}  // namespace GENERAL::ENGLISH

namespace GENERAL::KOREAN {
std::string BUG_REPORT();
std::string DATA_LOST();
std::string SUGGESTIONS();
}  // namespace GENERAL::KOREAN

}  // namespace HELP

}  // namespace Nimbra::Config::Constants
