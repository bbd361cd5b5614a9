/*
 * Walks a new player to the free talk screen once for each language and checks the headphone
 * picture there. Each Case supplies the language to start in and the sprite name to expect, and
 * the test body is shared. The language goes into the options before the game starts, and the
 * progress goes into the User before the steps enter the AfterEnding scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/image.h"
#include "platform/engine/object.h"
#include "platform/engine/sprite.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "support/game_test.h"

namespace Nimbra::FreeTalk {
namespace {

struct Case {
    const char* language;
    const char* picture;
};

// GoogleTest finds this by its name and argument type and prints the language for a failing case,
// instead of the raw bytes of the struct.
void PrintTo(const Case& given, std::ostream* out) { *out << given.language; }

class FreeTalkScreen : public Testing::GameTest, public ::testing::WithParamInterface<Case> {};

// The headphone notice is a picture of its own for each language, shown at 0.7 of its size, and the scroll bar stands
// beside a transcript that fits.
TEST_P(FreeTalkScreen, ShowsTheLanguagesHeadphonePictureAndTheScrollBar) {
    options.language = GetParam().language;
    StartAsNewPlayer();
    auto& user = *Cloud::Manager::Player->User;
    user.AE = "00010";
    user.RC = "1011010";
    Game().Run(R"(
        back
        wait scene ModeSelect
        tap contentNotice/ConfirmButton
        tap afterEndingButton
        download
        wait scene AfterEnding
        tap frame_h/viewButton
        tap freeTalkRow/button
        tap talk_h/button
        wait scene FreeTalk
        advance 0.5s
        expect psudoSlider
    )");
    const auto headphone = Platform::Object::Find("headphone").As<Platform::Image>();
    const Platform::Sprite sprite = headphone.GetSprite();
    EXPECT_EQ(sprite.Name(), GetParam().picture);
    // The size is compared with the sprite's own, so a new picture of other dimensions needs no
    // change here, while a new scale does.
    EXPECT_FLOAT_EQ(headphone.Width(), 0.7f * static_cast<float>(sprite.Width()));
    EXPECT_FLOAT_EQ(headphone.Height(), 0.7f * static_cast<float>(sprite.Height()));
}

// The suffix keeps the first two letters, "en" from "en-US", because GoogleTest does not accept a
// hyphen in a test name. The suffixes must also differ, so a second region of one language would
// need a longer one.
INSTANTIATE_TEST_SUITE_P(Languages, FreeTalkScreen,
                         ::testing::Values(Case{"en-US", "headphones_en"}, Case{"ko-KR", "headphones_ko"},
                                           Case{"es-ES", "headphones_es"}, Case{"zh-TW", "headphones_zh"}),
                         [](const auto& info) { return std::string(info.param.language).substr(0, 2); });

}  // namespace
}  // namespace Nimbra::FreeTalk
