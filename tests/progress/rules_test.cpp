/*
 * Pins down how play results become progress: heart codes turn into counters, endings into digits
 * of a string, and pending hearts and messages into merged lists. Loops that compare stored fields
 * set them afresh in each round, because one player serves a whole table. Pending results and the
 * episode flag are reached through statics, not through that player.
 */
#include "foundation/config/route_constants.h"
#include "game_flow/control/extra.h"
#include "offline_player.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/cloud/sub_manager/time_check_system.h"
#include "progress/real_time/hourglass_arbiter.h"
#include "progress/storage/temporary/arbiter.h"

namespace Nimbra::Cloud {
namespace {

using Save::Heart;
using Pending = Storage::Temporary::Arbiter;
using Rules = Testing::OfflinePlayer;

TEST_F(Rules, HeartCodesFindTheirCounter) {
    // Spaces around a code and a capital H still match, but Hb does not. A suffix counts only with
    // certain codes: gb2 is known, yb2 is not. A null counter marks a code that must change
    // nothing.
    const std::pair<const char*, int Heart::*> cases[]{{" h ", &Heart::Torvane},
                                                       {"H", &Heart::Torvane},
                                                       {"hb_rp", &Heart::TorvaneBad},
                                                       {"Hb", nullptr},
                                                       {"g", &Heart::Drav},
                                                       {"gb2", &Heart::DravBad},
                                                       {"s", &Heart::Corvin},
                                                       {"sb", &Heart::CorvinBad},
                                                       {"y", &Heart::Pellaro},
                                                       {"yb", &Heart::PellaroBad},
                                                       {"yb2", nullptr},
                                                       {"j", &Heart::Mirelka},
                                                       {"jb", &Heart::MirelkaBad},
                                                       {"u", &Heart::Unknown},
                                                       {"ub", &Heart::UnknownBad},
                                                       {"v", &Heart::Tolvek},
                                                       {"vb", &Heart::TolvekBad},
                                                       {"sa", &Heart::Ivrel},
                                                       {"ab", &Heart::IvrelBad},
                                                       {"x", nullptr},
                                                       {"", nullptr}};
    for (const auto& [code, counter] : cases) {
        SCOPED_TRACE(code);
        // Starts each code from the same state. A known code takes its counter to -3 and LTH from
        // 10 to 7; an unknown one returns 0 and moves neither.
        player->Heart->Reset();
        user.LTH = 10;
        Heart expected;
        if (counter) expected.*counter = -3;

        EXPECT_EQ(player->IncrementHearts({{"", code, -3}}), counter ? -3 : 0);
        EXPECT_EQ(player->Heart->ToString(), expected.ToString());
        EXPECT_EQ(user.LTH, counter ? 7 : 10);
    }
}

TEST_F(Rules, AGuestIsKnownByTheWholeQualifier) {
    const std::pair<const char*, bool> cases[]{{"device-1@guest.nimbra.example", true},
                                               {"ada@mail.guest.nimbra.example", false},
                                               {"guest.nimbra.example@example.org", false},
                                               {"ada@example.org", false},
                                               {"", false}};
    for (const auto& [email, guest] : cases) {
        user.Email = email;
        EXPECT_EQ(Manager::IsGuest(), guest) << email;
    }
    // The next test's constructor sets the pointer again, so the null does not carry over.
    Manager::Player = nullptr;
    EXPECT_FALSE(Manager::IsGuest());
}

// The packer lets a writer use these codes, and no other.
TEST_F(Rules, EveryHeartCodeThatAnAnswerMayUseCountsOnce) {
    for (const auto& code : Constants::NAMES::HEART_CODES)
        EXPECT_EQ(player->IncrementHearts({{"", code, 1}}), 1) << code;
}

TEST_F(Rules, TheDownloadableEpisodeKeepsItsOwnHearts) {
    // While this is set, hearts go to the user's two episode counters and not to player->Heart,
    // yet good and bad both add to LTH: 2 + 1 = 3.
    Control::Extra::IsDaltorvaneDLCPlaying = true;
    EXPECT_EQ(player->IncrementHearts({{"", "h", 2}, {"", "hb", 1}}), 3);
    EXPECT_EQ(std::tuple(user.DaltorvaneDlc_Heart, user.DaltorvaneDlc_Heart_Bad, user.LTH), std::tuple(2, 1, 3));
    EXPECT_TRUE(player->Heart->Equals({}));
    // The fixture does not reset this static flag; left on, it would divert the hearts of later
    // tests.
    Control::Extra::IsDaltorvaneDLCPlaying = false;
}

TEST_F(Rules, EndingsMarkOnePosition) {
    const struct {
        const char *script, *character, *type, *good, *normal, *bad;
        bool dirty;
    } cases[]{
        {"gge", "g", "good", "010", "000", "000/00000/00000", true},
        {"sne", "s", "normal", "000", "001", "000/00000/00000", true},
        {"yge", "y", "good", "000", "000", "000/00000/00000", false},
        {"h12b2", "h", "bad", "000", "000", "000/00100/00000", true},
        {"gb2_rp", "g", "bad", "000", "000", "000/00000/00001", true},
        {"gb_rp", "g", "bad", "000", "000", "000/00000/01000", true},
        {"c23b", "c2", "bad", "000", "000", "010/00000/00000", true},
        {"c33b", "c3", "bad", "000", "000", "001/00000/00000", true},
        {"sb", "s", "bad", "000", "000", "000/00000/00000", false},
        {"rb", "r", "bad", "000", "000", "000/00000/00000", false},
        {"hge", "h", "other", "000", "000", "000/00000/00000", false},
    };
    // A good or normal ending sets one digit by character, g the second and s the third. A bad one
    // also goes by the script name: gb_rp sets the second digit of the last group, gb2_rp the
    // fifth. Names without a place, such as sb, change nothing.
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.script);
        user.RC = user.NRC = "000";
        user.BRC = "000/00000/00000";
        player->UserIsDirty = false;
        player->SetOriginalEnding(ending.script, ending.character, ending.type);
        EXPECT_EQ(user.RC + " " + user.NRC + " " + user.BRC,
                  fmt::format("{} {} {}", ending.good, ending.normal, ending.bad));
        EXPECT_EQ(player->UserIsDirty, ending.dirty);
    }
}

TEST_F(Rules, AnEndingUnlocksTheSkipOfItsOwnStory) {
    // A bad ending in the third group goes with the casual skip, one in the first group with the
    // deep skip. The last row repeats the first row's groups but stops after three, and unlocks
    // neither.
    const struct {
        const char *good, *bad;
        bool casual, deep;
    } cases[]{{"", "000/00000/00100/00000/00000/00000", true, false},
              {"00100", "100/00000/00000/00000/00000/00000", false, true},
              {"11111", "000/00000/00100", false, false}};
    for (const auto& [good, bad, casual, deep] : cases) {
        user.RC = good;
        user.BRC = bad;
        EXPECT_EQ(player->CanSkipCasualCommonRoute(), casual) << bad;
        EXPECT_EQ(player->CanSkipDeepCommonRoute(), deep) << bad;
    }
}

TEST_F(Rules, PendingResultsAddUpAndAreGated) {
    // The codes differ only in case, so the hearts merge to 2 - 3 = -1 under the first call's id
    // and spelling.
    Pending::AddHeart("1", "s", 2);
    Pending::AddHeart("2", "S", -3);
    EXPECT_THAT(Pending::PopHearts(), testing::ElementsAre(testing::FieldsAre("1", "s", -1)));

    // With Unknown at 1, spcd2_7_u is held back and spcd2_4_2_u passes. The third call names the
    // same script in capitals, so it is dropped as a repeat.
    player->Heart->Unknown = 1;
    Pending::AddTextMessage("u", "spcd2_7_u", true);
    Pending::AddTextMessage("u", "spcd2_4_2_u", true);
    Pending::AddTextMessage("h", "SPCD2_4_2_U", true);
    EXPECT_THAT(Pending::PopTextMessages(), testing::ElementsAre(testing::FieldsAre("u", "spcd2_4_2_u", true)));

    // The same judge added twice counts once, and Clear leaves judges alone.
    Pending::AddJudge("1");
    Pending::AddJudge("1");
    Pending::Clear();
    EXPECT_EQ(Pending::GetJudgeCount(), 1);
}

TEST_F(Rules, ReplyPreviewIsTheLastSpokenLine) {
    using Texts = SubManager::TextMessageScriptSystem;
    user.Name = "Robin";
    // The two closing commands are passed over to reach t_2, which loses its uid and speaker and
    // has {0} replaced by the user's name. Without t_2 the result is the whole [PLUS y] line, not
    // t_1. An empty list gives nullopt, not an empty text.
    EXPECT_EQ(Texts::ResolveAnticipatedMessage({"t_1:y;Oh", "t_2:y;Hello {0}", "t_3:[PLUS y]", "t_4:[SelectEnd]"}),
              "Hello Robin");
    EXPECT_EQ(Texts::ResolveAnticipatedMessage({"t_1:y;Oh", "t_3:[PLUS y]", "t_4:[SelectEnd]"}), "t_3:[PLUS y]");
    EXPECT_EQ(Texts::ResolveAnticipatedMessage({"t_1:y;Oh"}), "Oh");
    EXPECT_EQ(Texts::ResolveAnticipatedMessage({"t_3:[PLUS y]"}), "t_3:[PLUS y]");
    EXPECT_EQ(Texts::ResolveAnticipatedMessage({}), std::nullopt);
}

TEST_F(Rules, ZonesCompareAsSpans) {
    // Sign and minutes tell zones apart, but leading zeros do not. An empty or unreadable first
    // zone counts as equal to nine hours.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"9", "09:00:00", true}, {"-5", "05:00:00", false}, {"5:30", "5", false}, {"", "9", true}, {"noon", "9", true}};
    for (const auto& [first, second, equal] : cases)
        EXPECT_EQ(SubManager::TimeCheckSystem::AreTimezonesEqual(first, second), equal) << first;
}

TEST_F(Rules, GiftGetsLikelierWithTheTimeAway) {
    // The hours sit close to each step: 2.9 gives 0 but 3 gives 500, which falls to 110 by 23.9.
    // Exactly 24 gives 0 again, and 24.1 gives 3. A negative span gives the same as one hour.
    for (const auto& [hours, odds] :
         {std::pair{-5.0, 10'000}, {1, 10'000}, {2.9, 0}, {3, 500}, {5, 350}, {23.9, 110}, {24, 0}, {24.1, 3}}) {
        EXPECT_EQ(RealTime::HourglassArbiter::GiftOdds(Platform::TimeSpan::FromHours(hours)), odds) << hours;
    }
}

}  // namespace
}  // namespace Nimbra::Cloud
