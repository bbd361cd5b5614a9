/*
 * Checks how a route or story id selects a day, a set of profile bundles, a notice or a voice
 * path. Most cases are plain lookups. The notice test is a sequence instead, in which each call
 * depends on the ids that earlier calls have stored.
 */
#include <gmock/gmock.h>

#include "game_flow/cloud/member_profile_system.h"
#include "game_flow/control/npc_profile.h"
#include "game_flow/control/voice_bundles.h"

namespace Nimbra::Control {
namespace {

using Cloud::SubManager::MemberProfileSystem;
using testing::ElementsAre;

TEST(MemberProfile, IdsEncodeTheStoryDay) {
    for (const auto& [part, day] :
         {std::pair{"fdas", 1}, {"c21", 2}, {"c33", 4}, {"y11", 5}, {"h22", 9}, {"aae13", 3}, {"default", 1}}) {
        EXPECT_EQ(MemberProfileSystem::GetRouteDay(part, false), day) << part;
    }
    // The flag switches to other rules, under which these ids carry no digits and still give
    // different days.
    EXPECT_EQ(MemberProfileSystem::GetRouteDay("spc", true), 1);
    EXPECT_EQ(MemberProfileSystem::GetRouteDay("spch", true), 2);
}

// A bad route falls back to its base, as "hb2" on day 6 gives "h". On day 1 the profiles of the
// preceding story apply, so "y" gives "f". Bundles accumulate along the way to a route, except
// that "sa1b" takes "sa" alone, without "default".
TEST(MemberProfile, BadRoutesAndTheFirstDayUseTheProfilesOfTheirStory) {
    EXPECT_EQ(NPCProfile::TranslateRoute("hb2", 6), "h");
    EXPECT_EQ(NPCProfile::TranslateRoute("y", 1), "f");
    EXPECT_EQ(NPCProfile::TranslateRoute("c3b", 1), "fdas");
    EXPECT_THAT(MemberProfileSystem::GetProfileBundleName("hb"), ElementsAre("default", "fd", "c2", "h"));
    EXPECT_THAT(MemberProfileSystem::GetProfileBundleName("c1b"), ElementsAre("default", "fd", "c1"));
    EXPECT_THAT(MemberProfileSystem::GetProfileBundleName("sa1b"), ElementsAre("sa"));
    EXPECT_THAT(MemberProfileSystem::GetProfileBundleName(""), ElementsAre("default"));
}

TEST(MemberProfile, OnlyANewIdRaisesTheNoticeAlsoAfterARestart) {
    const auto raises = [](NPCProfile::TYPE type, const char* id) {
        // Clearing the notice first makes the returned status tell about this update alone.
        NPCProfile::SetOffNotice("y");
        NPCProfile::UpdateNewID(type, "y", id);
        return NPCProfile::GetNpcUpdateStatus(NPCProfile::GetNpcIndex("y"));
    };
    EXPECT_TRUE(raises(NPCProfile::TYPE::PIC, "f_y_1"));
    EXPECT_FALSE(raises(NPCProfile::TYPE::DEFAULT, "default_y"));
    NPCProfile::CleanOldProfile();
    EXPECT_FALSE(raises(NPCProfile::TYPE::PIC, "f_y_1"));
    // The id is known as a PIC but not yet as a BG, so ids are remembered per type.
    EXPECT_TRUE(raises(NPCProfile::TYPE::BG, "f_y_1"));
    EXPECT_TRUE(raises(NPCProfile::TYPE::PIC, "c11_y_2"));
}

TEST(VoiceBundles, SomeScenesBorrowTheVoicesOfAnother) {
    using namespace VoiceBundles;
    EXPECT_EQ(Exception(Named("sp23_5_v"), "sb2_rp"), "Audio/Scenario/sa2rb_5_v");
    EXPECT_EQ(Exception(Named("sp23_5_v"), "sb2"), "Audio/Scenario/sa3b_5_v");
    EXPECT_EQ(Exception(Named("sp23_6_v"), "sb2"), std::nullopt);
    EXPECT_EQ(Renamed(Named("nerithbehind_3"), "3"), "Audio/Scenario/rbh_3_v");
}

}  // namespace
}  // namespace Nimbra::Control
