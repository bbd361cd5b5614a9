/*
 * Maps each named page to a short key and asks the current settings for its address. Every
 * function goes through Page, which supplies a default address ending in the same key.
 */
#include "foundation/config/link_constants.h"

#include "platform/settings.h"

namespace Nimbra::Config::Constants {

namespace {

// The settings are consulted on each call, so no address is kept here. Renaming a key changes both
// the setting that is looked up and the default address.
std::string Page(const std::string& name) {
    return Platform::Settings::Current().Link(name, "https://nimbra.example/" + name);
}

}  // namespace

namespace EXTERNAL_LINKS {
// The qualified names define functions already declared in the header; a name without a
// declaration there does not compile.
std::string TWITTER::MAIN() { return Page("news"); }
std::string TWITTER::BOT() { return Page("news-bot"); }
std::string TUMBLR::BASIC::VALDORN() { return Page("blog"); }
std::string TUMBLR::SPANISH::VALDORN() { return Page("blog-es"); }
std::string VALDORN::HOMEPAGE() { return Page("maker"); }
std::string VALDORN::OFFICIAL_WEBSITE() { return Page("game"); }
std::string VALDORN::SHOP::BASE() { return Page("shop"); }
std::string VALDORN::SHOP::ENGLISH() { return Page("shop-en"); }
std::string VALDORN::SHOP::SPANISH() { return Page("shop-es"); }
std::string NAVER::BLOG() { return Page("blog-ko"); }
// Keys are chosen by hand, not derived from the function's name, so look here for the one a
// setting must use.
std::string NAVER::CAFE() { return Page("community-ko"); }
std::string FACEBOOK::NIMBRA_MESSENGER() { return Page("social"); }
std::string FACEBOOK::TWK_NIMBRA_MESSENGER() { return Page("social-tw"); }
std::string INSTARGRAM::BASE() { return Page("photos"); }
std::string INSTARGRAM::ENGLISH() { return Page("photos-en"); }
std::string STEAM::FIRST_GAME() { return Page("first-game"); }
std::string STEAM::SECOND_GAME() { return Page("second-game"); }
}  // namespace EXTERNAL_LINKS

namespace HELP {
std::string STORE::KOREAN::MARKET() { return Page("market-ko"); }
std::string STORE::KOREAN::CONTACT() { return Page("contact-ko"); }
std::string STORE::ENGLISH::MARKET() { return Page("market-en"); }
std::string STORE::SPANISH::MARKET() { return Page("market-es"); }
// Shares its key with the English store, so one setting moves both pages.
std::string STORE::TWINE::MARKET() { return Page("market-en"); }
std::string GENERAL::ENGLISH::LINK() { return Page("faq-en"); }
std::string GENERAL::ENGLISH::SUGGESTIONS() { return Page("suggestions-en"); }
std::string GENERAL::KOREAN::BUG_REPORT() { return Page("bug-report-ko"); }
std::string GENERAL::KOREAN::DATA_LOST() { return Page("data-lost-ko"); }
std::string GENERAL::KOREAN::SUGGESTIONS() { return Page("suggestions-ko"); }
}  // namespace HELP

}  // namespace Nimbra::Config::Constants
