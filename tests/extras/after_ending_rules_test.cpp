/*
 * The tests fix when the content after the endings opens and how the episode records behind it are
 * read. The AfterEndingRules cases sign a player in, write progress straight into the player's
 * User and compare what the helpers then list, joined into one line of text, so the order of the
 * lists counts too. The TolvekRecords cases need no signed-in player: they work on a User or on
 * record strings of their own.
 */
#include <gtest/gtest.h>

#include "extras/after_ending/after_ending_helper.h"
#include "extras/after_ending/free_talks.h"
#include "extras/after_ending/tolvek/records.h"
#include "foundation/localization/translation.h"
#include "support/player_test.h"

namespace Nimbra::AfterEnding {
namespace {

using Cloud::Save::User;
using namespace TolvekRecords;

class AfterEndingRules : public Testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        SignIn();
    }

    static std::string OpenFrames() {
        std::string open;
        for (const auto& type : AfterEndingHelper::AfterEndingTypes) {
            if (AfterEndingHelper::GetAfterEndingState(type)) open += type + " ";
        }
        return open;
    }

    /// A closed talk is in brackets, and a secret one has a star.
    static std::string Talks(const std::string& npc) {
        std::string text;
        for (const auto& talk : FreeTalks::GetFreeTalkList(npc)) {
            text += (talk.canEnter ? talk.name : "(" + talk.name + ")") + (talk.isSecret ? "* " : " ");
        }
        return text;
    }
};

// One mark at the right place is enough in RC, where "0010000" opens both s and sc1. S1E has to be
// complete: "1111111" opens sc2, while "1111110" and an empty record open nothing.
TEST_F(AfterEndingRules, FramesFollowWhatIsClearedOrOwned) {
    const User fresh = *Player().User;
    const std::pair<void (*)(User&), const char*> cases[] = {
        {[](User& user) { user.RC = "0010000"; }, "s sc1 "},
        {[](User& user) { user.NRC = "1111110"; }, "v "},
        {[](User& user) { user.S1E = "1111111"; }, "sc2 "},
        {[](User& user) { user.S1E = "1111110"; }, ""},
        {[](User& user) { user.S1E = ""; }, ""},
        {[](User& user) { user.IsDaltorvaneDlcBuy = user.IsIvrelAfterBuy = true; }, "h x "},
    };
    for (const auto& [change, open] : cases) {
        // The assignment yields the player's own User, so the change is made to the restored copy
        // and no case sees the progress of the one before.
        change(*Player().User = fresh);
        EXPECT_EQ(OpenFrames(), open);
    }
}

TEST_F(AfterEndingRules, FreeTalksOpenWithTheirStories) {
    auto& user = *Player().User;
    user.S1E = "";
    EXPECT_EQ(Talks("g"), "g (spc_g) (vd_g) (spf_g) (vr_g) (ur_g) (sa_g) ");
    EXPECT_EQ(Talks("v"), "v (v)* (spc_v) (vr_v) (ur_v) (vr_r) (sa_v) (sa_r) ");
    EXPECT_EQ(Talks("x"), "(u)* (spc_u) (vr_x) (ur_x) (ur_r) (sa_x) ");

    // This progress is mixed on purpose of contrast: AE_VD "10000" opens vd_h but leaves vd_s
    // shut, and the spc, spf and ur talks stay in brackets for all four characters asked.
    user.RC = "0010000";
    user.NRC = "0000010";
    user.AE_VD = "10000";
    user.S1E = "1111111";
    user.IVREL_AFTER_ENDING = "0000010000";
    user.IsDaltorvaneDlcCleared = true;
    EXPECT_EQ(Talks("h"), "h (spc_h) vd_h (spf_h) vr_h (ur_h) sa_h hdlc_h ");
    EXPECT_EQ(Talks("s"), "s (spc_s) (vd_s) (spf_s) vr_s (ur_s) sa_s sa_d ");
    EXPECT_EQ(Talks("v"), "v v* (spc_v) vr_v (ur_v) vr_r sa_v sa_r ");
    EXPECT_EQ(Talks("x"), "u* (spc_u) vr_x (ur_x) (ur_r) sa_x ");
}

TEST_F(AfterEndingRules, ATalksNameDecidesItsTitleAndNotice) {
    Localization::Translation::LoadLanguageTable();
    EXPECT_EQ(FreeTalks::TitleOf("vr_r"), "Nerith / Tolvek's Story");
    EXPECT_EQ(FreeTalks::TitleOf("vr_v"), "Tolvek's Story");
    EXPECT_EQ(FreeTalks::TitleOf("sa_d"), "Holmwyck / The Last Snowfall");
    EXPECT_EQ(FreeTalks::NoticeKeyOf("sa_d"), "popup.freetalk_sorelafter_lock_notice");
    EXPECT_EQ(FreeTalks::NoticeKeyOf("u"), "popup.desc.after.ending.secret.story.not.open.u");
    EXPECT_EQ(FreeTalks::NoticeKeyOf("g"), "");
}

TEST(TolvekRecords, ListsWhatIsOwnedAndTheNextEpisode) {
    User user;
    // A user who owns nothing still gets one entry, the next episode to buy.
    EXPECT_EQ(ListedEpisodes(user, kEpisodes).size(), 1u);

    user.AE_V_E_B = "11";
    user.AE_V_C_J = "01";
    user.AE_V_S_G = "1/01";
    FillInDefaults(user);
    // Each of the four parts is filled with zeros on the right to its full length, and parts that
    // are absent are added: "1" becomes "100000", "01" becomes "010000" and the two endings become
    // "0".
    EXPECT_EQ(user.AE_V_S_G, "100000/010000/0/0");
    const auto episodes = ListedEpisodes(user, kEpisodes);
    // AE_V_E_B "11" gives two owned episodes, and the third entry is the one for sale.
    ASSERT_EQ(episodes.size(), 3u);
    // Owning a voice and having finished the episode that way are separate marks, so the first has
    // its forgive voice with isForgive still false.
    EXPECT_TRUE(episodes[0].hasForgiveVoice && !episodes[0].isForgive && !episodes[0].hasJudgeVoice);
    EXPECT_TRUE(episodes[1].isJudge && episodes[1].hasJudgeVoice && !episodes[1].isForSale);
    EXPECT_TRUE(episodes[2].isForSale);
}

TEST(TolvekRecords, FindsTheVoiceJustWon) {
    EXPECT_FALSE(FindNewVoice("100000/000000/0/0", "100000/000000/0/0"));

    // The two records differ in the third place of the second part, hence JudgeEpisodes and
    // position 2, counted from 0. Both endings were already held, yet completesEndings stays false
    // because the new voice is not an ending.
    const auto episode = FindNewVoice("000000/000000/1/1", "000000/001000/1/1").value();
    EXPECT_EQ(episode.part, VoicePart::JudgeEpisodes);
    EXPECT_EQ(episode.position, 2);
    EXPECT_FALSE(episode.completesEndings);

    const auto ending = FindNewVoice("000000/000000/1/0", "000000/000000/1/1").value();
    EXPECT_EQ(ending.part, VoicePart::JudgeEnding);
    EXPECT_TRUE(ending.completesEndings);
}

}  // namespace
}  // namespace Nimbra::AfterEnding
