/*
 * Wires the links page when it starts: every button gets a handler, and a press ends in the
 * desktop's URL opener. Most buttons come from one table that pairs a child's name with functions
 * returning addresses, so adding such a link means adding a row and a child of that name. The
 * address is chosen at the press, not at the start.
 */
#include "web_service/links/board_manager.h"

#include "foundation/config/constants.h"
#include "foundation/control/level.h"
#include "foundation/localization/locality.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/audio.h"
#include "interface/control/user_interface.h"
#include "platform/desktop.h"

NIMBRA_COMPONENT(Nimbra::Links::BoardManager)

namespace Nimbra::Links {

using namespace Constants::EXTERNAL_LINKS;

namespace {

using Address = std::string (*)();

/// A button and its page, with the pages of their own that two languages may have.
struct Link {
    const char* button;
    Address main;
    Address english = nullptr;
    Address spanish = nullptr;

    // The language is read at each press. Under Spanish "tumblr" opens its Spanish page, while
    // "blog" has null there and falls back to its main page, as it does in any language.
    void Open() const {
        const std::string language = Localization::Locality::GetLanguage();
        const Address own = language == Constants::LOCALE::ENGLISH   ? english
                            : language == Constants::LOCALE::SPANISH ? spanish
                                                                     : nullptr;
        Platform::Desktop::OpenUrl(own ? own() : main());
    }
};

// Each first entry has to be the name of a child object, because Start looks the buttons up by it.
// Left-out pages stay null.
constexpr Link kLinks[] = {
    {"twitter", TWITTER::MAIN},
    {"twitterBot", TWITTER::BOT},
    {"facebook", FACEBOOK::NIMBRA_MESSENGER},
    {"tumblr", TUMBLR::BASIC::VALDORN, nullptr, TUMBLR::SPANISH::VALDORN},
    {"website", VALDORN::HOMEPAGE},
    {"blog", NAVER::BLOG},
    {"cafe", NAVER::CAFE},
    {"market", VALDORN::SHOP::BASE, VALDORN::SHOP::ENGLISH, VALDORN::SHOP::SPANISH},
    {"firstGame", STEAM::FIRST_GAME},
    {"secondGame", STEAM::SECOND_GAME},
    {"instargram", INSTARGRAM::BASE, INSTARGRAM::ENGLISH, INSTARGRAM::ENGLISH},
};

}  // namespace

void BoardManager::Start() {
    Control::UserInterface::SetTitleBannerText(Constants::TITLE_BANNER::LINKS);
    // The same static function serves the back action and the visible button, so both play the
    // sound and load the main menu.
    Threading::MainThread::backToPreviousSceneAction = BackToPreviousScene;
    backButton.OnClick(BackToPreviousScene);
    officialSite.OnClick(OpenOfficialWebSite);
    // The handler captures its row by value, which copies just four pointers.
    for (const Link& link : kLinks) Self().Child(link.button).As<Platform::Button>().OnClick([link] { link.Open(); });
}

void BoardManager::BackToPreviousScene() {
    Control::Audio::StartSfx(Constants::AUDIO::SFX::DIGI_COWBELL);
    Control::Level::LoadScene(Constants::LEVELS::MAIN_MENU, true);
}

void BoardManager::OpenOfficialWebSite() { Platform::Desktop::OpenUrl(VALDORN::OFFICIAL_WEBSITE()); }

}  // namespace Nimbra::Links
