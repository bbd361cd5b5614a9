/*
 * Plays whole routes of the story from sign-up to an ending and checks what the ending leaves in
 * the user's document. Each row of a table becomes one test, which opens the row's route, plays a
 * day for every character of its answers, holds the party where the walk is long enough, and then
 * expects the game over, the row's flags and no scripts left.
 */
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "support/game_test.h"

namespace Nimbra {
namespace {

using Cloud::Manager;
using Platform::Text::Format;

// The length of `answers` sets how many days are played: "12311" ends after day 5, and only eleven
// characters lead on to the party.
struct Walk {
    const char* name;
    const char* storyButton;
    /// For each day, the answer given to every choice.
    std::string_view answers;
    /// Whether the guests have been won over, on a walk that gets as far as the party.
    bool guestsCome;
    /// The flags of the user's document that record the ending.
    const char* field;
    const char* flags;
};

// `guestsCome` is read only for walks of eleven days. CorvinNormal is such a walk with false, so
// its party is held with every rating at 0.
constexpr Walk kWalks[]{
    {"CasualUnclaimed", "casualStoryButton", "12311", false, "BRC", "100/00000/00000/00000/00000/00000/00000/00000"},
    {"MirelkaGood", "casualStoryButton", "22221111111", true, "RC", "0000100"},
    {"DravLostAtTheSecondFork", "casualStoryButton", "333311122", false, "BRC",
     "000/00000/00100/00000/00000/00000/00000/00000"},
    {"DeepUnclaimed", "deepStoryButton", "13333", false, "BRC", "010/00000/00000/00000/00000/00000/00000/00000"},
    {"CorvinNormal", "deepStoryButton", "11111111111", false, "NRC", "0010000"},
    {"TorvaneNeglected", "deepStoryButton", "1222111333", false, "BRC",
     "000/00001/00000/00000/00000/00000/00000/00000"},
    {"AnotherUnclaimed", "AnotherStoryButton", "3333", false, "BRC", "001/00000/00000/00000/00000/00000/00000/00000"},
    {"TolvekGood", "AnotherStoryButton", "11111111111", true, "RC", "0000010"},
    {"SorelGood", "AnotherStoryButton", "22221111111", true, "RC", "0000001"},
};

class RouteWalk : public Testing::GameTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(RouteWalk, ReachesItsEndingAndStartsOver) {
    constexpr size_t kPartyDay = 11;
    constexpr int kSureToCome = 100;
    const Walk& walk = GetParam();
    options.firstScene = "Splash";
    Game().Include("steps/sign-up.journey");
    Game().Run("set doc User $user DS true\nset doc User $user AS true\nset doc User $user AsSorel true");
    auto& user = *Manager::Player->User;
    // The player in memory gets the same three flags as the document, so that the two agree.
    user.DS = user.AS = user.AsSorel = true;
    Game().Run(Format("tap storyButton\ntap {0}\ntap selectPopup/selButton[-1]\nplay out\nwait scene MainMenu",
                      walk.storyButton));

    // Days count from 1 and characters from 0: day 3 of "12311" gets the answer 3.
    for (size_t day = 1; day <= walk.answers.size(); ++day) {
        Game().Run(Format("play day {0} {1}", day, std::string(1, walk.answers[day - 1])));
    }
    if (walk.answers.size() == kPartyDay) {
        for (const auto& email : Manager::Player->Emails) email->Rating = walk.guestsCome ? kSureToCome : 0;
        Game().Run("open party\ntap startPartyButton\nplay out\nwait popup\ntap popup/okButton");
    }

    Game().Run("expect gameOver\nwait no gameOver");
    Game().Run(Format("expect doc User $user {0} \"{1}\"", walk.field, walk.flags));
    EXPECT_TRUE(Manager::Player->Scripts.empty());
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Nimbra
