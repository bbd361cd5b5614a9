/*
 * Loads small tables through the real bundle path and checks what NXDataTable and the profile and
 * server lookups make of them. LoadTimeline supplies one connected set of scripts, rooms, days and
 * routes, and the other tests pass just the tables they need. Each load is meant to replace the
 * last, and the answers are then read through static calls, so a test must load its tables before
 * it asks. The server rows come as plain text and not from a bundle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/scratch_folder.h"
#include "foundation/bundle_test.h"
#include "foundation/chatroom_list/partyroom.h"
#include "foundation/data_model/proccesing_data_profile.h"
#include "foundation/day_list/day.h"
#include "game_flow/control/game_play.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "script_engine/phone/incoming_call.h"
#include "web_service/client/server_information.h"

namespace Nimbra {
namespace {

using namespace DataModel;
using testing::ElementsAre;
using testing::IsEmpty;

// The helpers write rows in the column order of the real tables, as cells are bound by position.
class DataTables : public BundleTest {
protected:
    static std::string Room(const char* group, const char* section, int branches = 0, int party = 0) {
        return fmt::format("{},PELLARO2_4,{},9:05,h||y,null,title,1_2_y,null,null,2,null,{},null,0,0,{},0,7\n", group,
                           section, branches, party);
    }

    // The rows refer to one another by name: the days name the group PELLARO2_4, whose rooms name
    // the script of the same name, and the branch names the good ending. Renaming one side breaks
    // the link. Section 10 stands before 9 on purpose of the test for the last room.
    static bool LoadTimeline() {
        LoadEnglish("KEY,English\nbranch,The branch");
        return LoadTables({
            {"DialogueScriptTable", "PELLARO2_4,y24,ya24,null,y,TRUE,route\nPELLARO_GOOD_END,yge,yge,null,null,1,none"},
            {"ChatroomTable", Room("PELLARO2_4", "2", 1) + Room("PELLARO2_4", "10") + Room("PELLARO2_4", "9", 0, 1) +
                                  Room("PELLARO_BAD3", "11")},
            {"PartyroomTable", "PELLARO2_4,12,12:00,20:30,PELLARO_GOOD_END,PELLARO_GOOD_END"},
            {"StoryBranch", "PELLARO2_4,yb,branch,PELLARO_GOOD_END,null"},
            {"DayTable", "PELLARO,11,PELLARO2_4,1\nPELLARO_EXTRA,11,PELLARO2_4,0"},
            {"PartialDayTable", "PELLARO2_4,11,YB3,PELLARO_BAD3,yb2_rp\nPELLARO2_4,11,y,NO_ROOMS,null"},
            {"LastChatroomInfo", "y,PELLARO_BAD3\ny,PELLARO2_4"},
        });
    }
};

TEST_F(DataTables, BuildRoomsFromRows) {
    ASSERT_TRUE(LoadTimeline());
    // The second load must leave the same four rooms, so it replaces the first and does not add to
    // it.
    ASSERT_TRUE(LoadTimeline());
    const auto rooms = NXDataTable::GetChatroom(eChatRoom::PELLARO2_4);
    // Three room rows belong to this group, and the party row brings the fourth. The BAD3 row is a
    // group of its own.
    ASSERT_EQ(rooms.size(), 4u);
    const auto& room = *rooms[0];
    EXPECT_EQ(room.ArchiveScript, NXDataTable::GetDialogueScript(eScritpDialogue::PELLARO2_4));
    EXPECT_TRUE(room.ArchiveScript->IsEventScript);
    // The empty place in "h||y" is kept as an empty name, while a cell with "null" gives an empty
    // list.
    EXPECT_THAT(room.Participants, ElementsAre("h", "", "y"));
    EXPECT_THAT(room.LateParticipants, IsEmpty());
    EXPECT_EQ(room.GetFormattedStartTime(), "09:05");
    EXPECT_FALSE(room.OnHackerEffect);
    // Routes are matched without regard to case, so "YB" finds the row for "yb", and its key
    // "branch" is then translated.
    EXPECT_EQ(room.ResolveStoryTitleByRoute("YB"), "The branch");
    EXPECT_EQ(room.ResolveIncomingCallByRoute("y")->Script, "y24r");
    EXPECT_EQ(room.ResolveIncomingCallByRoute("yb"), nullptr);
    // The party room's GroupId depends on the lookup: 8, one above the 7 of the rows, in this
    // list, and 10000 in the array. It does not even equal itself.
    EXPECT_EQ(rooms[3]->GroupId, 8);
    EXPECT_EQ(NXDataTable::GetChatroomArray("PELLARO2_4")[3]->GroupId, 10000);
    EXPECT_FALSE(rooms[3]->Equals(rooms[3]));
}

TEST_F(DataTables, ShareDaysAndNothingElse) {
    ASSERT_TRUE(LoadTimeline());
    const auto day = NXDataTable::GetDay(eDays::PELLARO).at(0);
    // Both lookups must give the very same day object, so a change made through one is seen
    // through the other.
    EXPECT_EQ(NXDataTable::GetDayList(eDays::PELLARO).at(0), day);
    // Two partial days are in the table, but the one that names NO_ROOMS has no rooms to hold and
    // is left out.
    ASSERT_EQ(day->PartialDays.size(), 1u);
    EXPECT_EQ(day->PartialDays[0]->Chatrooms.at(0)->Day, 11);
    EXPECT_TRUE(day->PartialDays[0]->HasMatchingRoute("yb3"));
    EXPECT_TRUE(day->PartialDays[0]->HasMatchingRoute("yb2_rp"));
    // The last cell of the day row decides this: 1 for PELLARO and 0 for PELLARO_EXTRA, although
    // both have the same day and group.
    EXPECT_FALSE(NXDataTable::GetDay(eDays::PELLARO_EXTRA).at(0)->HasPartialDays());
    EXPECT_THAT(NXDataTable::GetDay(eDays::DRAV), IsEmpty());

    const auto fresh = NXDataTable::GetChatroom(eChatRoom::PELLARO2_4, "y24");
    // Rooms looked up on their own equal each other but not the copy that belongs to the day.
    // GetDay can still trace such a room to day 11.
    EXPECT_TRUE(fresh->Equals(NXDataTable::GetChatroomForScriptName("PELLARO2_4")));
    EXPECT_FALSE(fresh->Equals(day->Chatrooms[0]));
    EXPECT_EQ(NXDataTable::GetDay(fresh), 11);
}

// Section 10 is last although 9 follows it in the table and would also follow it as text, so
// sections have to be compared as numbers. The route matches in either case, and "g", which has no
// row, has no last room.
TEST_F(DataTables, KnowTheLastRoomOfARouteOnItsDay) {
    ASSERT_TRUE(LoadTimeline());
    for (const auto& room : NXDataTable::GetDay(eDays::PELLARO).at(0)->Chatrooms) {
        EXPECT_EQ(NXDataTable::IsLastChatroom("Y", room), room->Section == "10") << room->Section;
        EXPECT_FALSE(NXDataTable::IsLastChatroom("g", room));
    }
}

// The bad rows hold a word in place of a number, repeated keys, and "Drav" where "drav" is the
// accepted spelling. ImageSize comes after these tables in the load, so finding "later" would mean
// that loading went on past the error.
TEST_F(DataTables, BadDataEndsTheLoadAtItsTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"DayTable", "PELLARO,one"},        {"DialogueScriptTable", "A\nA"},    {"VoiceNpcNameTable", "Drav,g"},
        {"GuestListTable", "a,1,1\nb,1,1"}, {"GuestListTable", "a,1,1\na,2,1"}, {"PhotoAlbumList", "h,p\ng,p"}};
    for (const auto& [table, rows] : cases) {
        EXPECT_FALSE(LoadTables({{table, rows}, {"ImageSize", "later,1,1"}})) << rows;
        EXPECT_FALSE(NXDataTable::HasImageSize("later"));
    }
}

TEST_F(DataTables, AnswerMediaLookups) {
    Platform::Settings::Current().Global.ContentUrl = "host";
    ASSERT_TRUE(LoadTables({
        {"ImageSize", "sky,10,20\nsky,30,40\nsea_eng,1,1"},
        {"ChatRoomBGTable", "h2b_3_v,sea\nh2b_3_v,sky"},
        {"ChatRoomCGTable", "p_0_img,sea"},
        {"DLCInfo", "0,,,,,,1,,,3,,0,spc\n1,,,,,,1,,,1,,0,spf"},
        {"EndingMovieUrl", "ko-KR,good,korean\nen-US,default,plain\nen-US,good,good-end-en"},
        {"VoiceNpcNameTable", "drav,g"},
    }));
    Localization::Locality::SetLanguage("en-US");
    // The first of two rows for one picture wins, so "sky" is 10 wide and not 30. An unknown
    // picture gets a height of 1920.
    EXPECT_EQ(NXDataTable::GetImageWidth("sky"), 10);
    EXPECT_EQ(NXDataTable::GetImageHeight("unknown"), 1920);
    // The routes do not come in table order: spf has 1 in its tenth column and spc has 3.
    EXPECT_THAT(NXDataTable::GetDLCRouteList(), ElementsAre("spf", "spc"));
    // The value "good-end-en" becomes an address under ContentUrl, while "plain" is returned as it
    // stands. "normal" has no row and falls back to the default of the current language.
    EXPECT_EQ(NXDataTable::GetEndingMovieUrl("good"), "host/stream/NX-good-ending.mp4");
    EXPECT_EQ(NXDataTable::GetEndingMovieUrl("normal"), "plain");

    const auto room = [](const char* script, const char* section) {
        return ChatroomList::Chatroom::Make(std::make_shared<Archive::Script>(script, script), section, "0:00");
    };
    // The room's name leads to the key "h2b_3_v". "sea" turns into "sea_eng" because ImageSize has
    // that picture, and "sky" stays as it has no English one. The list of CG names below keeps
    // both forms.
    EXPECT_THAT(room("hb2", "3")->GetBgBundleName(true), ElementsAre("sea_eng", "sky"));
    EXPECT_THAT(room("p_new", "0")->GetCgBundleName(), ElementsAre("sea", "sea_eng"));

    namespace SOUND = Constants::SETTING::PREFS::SOUND;
    SOUND::SetVoice(Constants::SETTING::eVoiceName::drav, 0);
    // The table ties "drav" to "g", so muting that voice silences "G" in either case, while "y"
    // has no row and stays audible.
    EXPECT_FALSE(SOUND::IsPlayVoice("G"));
    EXPECT_TRUE(SOUND::IsPlayVoice("y"));
}

// A picture is in force from its day and section on, and a route without one yet asks the route it
// follows. At day 5, section 2 the first y row, 5 and 3, is still to come, so c1 supplies
// "common". At 1 and 1 c1 has not begun either, and fd gives "first_day" although its own row says
// 9 and 9.
TEST_F(DataTables, ChooseTheProfilePictureInForce) {
    ASSERT_TRUE(LoadTables({{"Profile",
                             "fd,h,9,9,0,false,false,,first_day\n"
                             "c1,h,2,1,0,false,false,fd,common\n"
                             "y,h,5,3,0,true,false,c1,early\n"
                             "y,h,6,1,0,false,true,c1,late\n"
                             "c1,g,1,1,0,false,false,fd,other\n"
                             "spc,h,1,1,0,false,false,,festive\n"
                             "vae,h,0,2,1,false,false,y,after\n"}}));
    Proccesing_Data_Profile::Init();
    Localization::Locality::SetLanguage("en-US");
    const struct {
        const char *route, *member;
        int day, section;
        const char* id;
    } cases[] = {{"y", "h", 6, 0, "early_eng"}, {"y", "h", 6, 1, "late"},  {"y", "h", 5, 2, "common"},
                 {"y", "h", 1, 1, "first_day"}, {"y", "g", 5, 1, "other"}, {"spch", "h", 2, 1, "festive"},
                 {"nowhere", "h", 2, 1, ""}};
    for (const auto& [route, member, day, section, id] : cases)
        EXPECT_EQ(Proccesing_Data_Profile::GetProfileName(route, member, day, section, true), id);
    EXPECT_EQ(Proccesing_Data_Profile::GetVAfterProfileName("vae", "h", 2, 1), "after");
    // The vae row begins at 2 and 1. One step earlier the lookup falls back to y and takes that
    // route's latest picture.
    EXPECT_EQ(Proccesing_Data_Profile::GetVAfterProfileName("vae", "h", 2, 0), "late");
}

TEST_F(DataTables, ChooseTheServerRowOfTheRunningVersion) {
    Platform::Settings::Current().Global.ContentUrl = "built-in";
    const auto version = Constants::DEVICE::VERSION();
    const struct {
        std::string rows;
        const char *server, *pool, *region, *content;
        bool closed;
    } cases[] = {
        {"", "first", "pool0", "us-east-1", "built-in", false},
        {"true," + version + " ,,blank", "first", "pool0", "us-east-1", "built-in", false},
        {"true," + version + ",,a\nfalse," + version + ",,b,,,,pool,ap-northeast-2,cdn", "b", "pool", "ap-northeast-2",
         "cdn", false},
        {"false," + version + ",,a,,,,pool,,cdn\nTRUE," + version + ",,,,,,,ap-northeast-1", "first", "pool0",
         "us-east-1", "built-in", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rows);
        ASSERT_TRUE(NXDataTable::LoadServerInfoData("header\ntrue,0.0,,first,,,,pool0,us-east-1,cdn0\n" + row.rows));
        EXPECT_EQ(NXDataTable::GetEnableServerBaseURL(), row.server);
        EXPECT_EQ(NXDataTable::GetServerCheck(), row.closed);
        EXPECT_EQ(Control::GamePlay::ServerInformation->CognitoPoolId, row.pool);
        EXPECT_EQ(Control::GamePlay::ServerInformation->Region, row.region);
        EXPECT_EQ(Control::GamePlay::ServerInformation->CdnPath, row.content);
    }
    // Where the running version's row names no content server or bucket, the edition's own stand in, not another
    // version's.
    Platform::Settings::Current().Global.Bucket = "own bucket";
    ASSERT_TRUE(NXDataTable::LoadServerInfoData("header\ntrue,0.0,,first,,,,pool0,us-east-1,cdn0,bucket0\n"));
    EXPECT_EQ(Control::GamePlay::ServerInformation->CdnPath, "built-in");
    EXPECT_EQ(Control::GamePlay::ServerInformation->S3BucketName, "own bucket");
}

TEST_F(DataTables, TheReadmesRemoteSettingsReachTheServersAndTheContent) {
    // The README's settings file, with the table that the game's own server writes: its row serves every version, so
    // the content address is the edition's own, which the settings name.
    const Drive::ScratchFolder scratch;
    Platform::Files::Write(scratch.Path() / "settings.json", R"({
        "web_backend": "remote", "cloud_backend": "aws", "server_info_url": "https://files.example/server-info",
        "global.content_url": "https://content.example", "cipher_key": "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3",
        "guest_password": "abcdefgh"})");
    Platform::Settings::Current() = Platform::Settings::Load(scratch.Path() / "settings.json");
    ASSERT_TRUE(NXDataTable::LoadServerInfoData(
        "ServerCheck,Version,ServerType,AndroidBaseURL,AndroidInfoBaseURL,iOSBaseURL,iOSInfoBaseURL,CognitoPoolId,"
        "Region,CdnPath,S3BucketName\n"
        "false,any,Global_Live,https://game.example,https://info.example,https://game.example,https://info.example,"
        "us-east-1:pool,us-east-1,https://files.example,saves\n"
        "true,0.9.0,Global_Live,https://old.example,https://old.example,,,,,,\n"));
    EXPECT_EQ(NXDataTable::GetEnableServerBaseURL(), "https://game.example");
    EXPECT_EQ(NXDataTable::GetEnableServerBaseInfoURL(), "https://info.example");
    EXPECT_EQ(Control::GamePlay::ServerInformation->CdnPath, "https://content.example");
    // The bucket is also the edition's own and not the "saves" of the table, while the servers and
    // the pool do come from its first row.
    EXPECT_EQ(Control::GamePlay::ServerInformation->S3BucketName, "nimbra-saves");
    EXPECT_EQ(Control::GamePlay::ServerInformation->CognitoPoolId, "us-east-1:pool");
}

// A refused reply must leave the rows in use untouched. "status\ntrue" is the closest miss: it has
// a header and a readable first cell, but none of the other columns.
TEST_F(DataTables, KeepTheServerRowsWhenAReplyIsNotTheTable) {
    Platform::Settings::Current().Global.GameServerUrl = "built-in";
    NXDataTable::DefaultServerInfoSetting();
    for (const char* reply : {"", "only a header", "<html>\n<body>Sign in to the network</body>", "status\ntrue"}) {
        EXPECT_FALSE(NXDataTable::LoadServerInfoData(reply)) << reply;
        EXPECT_EQ(NXDataTable::GetEnableServerBaseURL(), "built-in");
    }
}

// This test needs the packed sample tables, so the content target has to be built before it runs.
TEST_F(DataTables, OfTheSampleLoadFromTheirPackedBundle) {
    const auto packed =
        Platform::Files::Read(Platform::Paths::Share() / "server/asset-bundles/Android/Data/datatable.m");
    ASSERT_TRUE(packed) << "Build the target \"content\" first.";
    Install(Constants::ASSET_BUNDLE::DATATABLE, *packed);
    ASSERT_TRUE(NXDataTable::LoadData());
    // LoadData releases the bundle once the tables are read, so later lookups have to live on the
    // parsed rows.
    EXPECT_FALSE(Bundles::BundleContainCheck(Constants::ASSET_BUNDLE::DATATABLE));

    const auto& days = NXDataTable::GetDay(eDays::COMMON1);
    ASSERT_FALSE(days.empty());
    for (const auto& day : days) {
        EXPECT_FALSE(day->Chatrooms.empty());
        for (const auto& room : day->Chatrooms) EXPECT_TRUE(room->ArchiveScript) << room->ToString();
    }
}

}  // namespace
}  // namespace Nimbra
