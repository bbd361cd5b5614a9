/*
 * Checks that progress records keep their values on the way through remote documents and files,
 * and that what is worked out from them follows the virtual clock. A test fills a record or the
 * fixture's slot, sends it through a conversion or calculation, and compares the result with
 * literal values. Tests that depend on another moment move the clock before the call that reads
 * it.
 */
#include "drive/scratch_folder.h"
#include "offline_player.h"
#include "platform/files.h"
#include "platform/nrbf/nrbf.h"
#include "progress/cloud/save/life_time_photo_component.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/storage/control.h"

namespace Nimbra::Cloud::Save {
namespace {

using Platform::Cloud::Document;
using Platform::Cloud::Value;
using testing::ElementsAre;
using Records = Testing::OfflinePlayer;

// Works on bytes in memory, without a disk; value() throws if nothing could be read back, which
// fails the test.
template <class T>
T ThroughAFile(const T& record) {
    return Platform::Nrbf::Deserialize<T>(Platform::Nrbf::Serialize(record)).Value.value();
}

TEST_F(Records, UserTakesDefaultsAndKeepsWhatTheDocumentLacks) {
    user.Name = "Robin";
    // "010" is filled up with zeros to seven digits. A number where text belongs, or text that is
    // no number, gives way to the default, but an empty text that is present stays empty.
    user.InitNewUserFromRemoteDocument({{"SPECIAL", "010"}, {"CT", 5}, {"RC", ""}, {"LTH", "no number"}, {"CS", true}});

    EXPECT_EQ(user.Name, "Robin");
    EXPECT_EQ(user.SPECIAL, "0100000");
    EXPECT_EQ(user.CT, "00000");
    EXPECT_EQ(user.CT_COUNT, "0/0/0/0/0/0");
    EXPECT_EQ(user.LTH, 0);
    EXPECT_FALSE(user.CS);

    const Document stored = user.ToDocument();
    EXPECT_EQ(stored.at("RC"), Value(""));
    EXPECT_FALSE(stored.contains("AE"));
    EXPECT_EQ(stored.at("ABS"), Value(false));
    EXPECT_THROW(user.InitNewUserFromRemoteDocument({{"Hourglass", Value::Number("1.5")}}), std::runtime_error);
}

TEST_F(Records, SaveStateDocumentKeepsALateStartAndCleansItsHistory) {
    Slot().GameStartTimestamp = 4'102'444'800;  // Beyond 32 bits.
    Slot().LoadDay = 9;
    *Slot().CTS = {"200:c11_2", "", "0:c11_0", "100:c11_1", "200:c11_2"};
    Document stored = Slot().ToDocument();
    EXPECT_FALSE(stored.contains("LoadDay"));

    // LoadDay is not stored under its own name but read from ElapsedDays, so 3 comes back and not
    // 9.
    stored["ElapsedDays"] = 3;
    // Fractions, words, zero and the second 20 are dropped and the text "30" is read as a number;
    // the rest keep their order, unsorted.
    stored["ChatroomTimestamps"] =
        Value::List({Value::Number("1.5"), Value("noon"), Value(0), Value(20), Value(10), Value(20), Value("30")});
    const auto read = SaveState::InitFromRemoteDocument(stored);
    EXPECT_EQ(read->GameStartTimestamp, 4'102'444'800);
    EXPECT_EQ(read->LoadDay, 3);
    EXPECT_THAT(*read->CTS, ElementsAre("200:c11_2", "100:c11_1"));
    EXPECT_THAT(read->GetCtsTimestamps(), ElementsAre(100, 200));
    EXPECT_THAT(*read->ChatroomTimestamps, ElementsAre(20, 10, 30));
}

TEST_F(Records, FilesKeepOrderAndTellUnsetFromEmpty) {
    const auto script = ThroughAFile(Script{.Name = "c11", .Section = "", .Selects = std::vector<std::string>()});
    EXPECT_TRUE(script.Section.IsSet() && script.Selects.IsSet());
    EXPECT_FALSE(script.StorySection.IsSet() || script.VNSelects.IsSet());

    const auto thread = ThroughAFile(TextMessage{.DatedUids = DatedUidMap{{"b", "1"}, {"a", "2"}}});
    EXPECT_THAT(thread.DatedUids.Keys(), ElementsAre("b", "a"));

    const Email email{.ValidAnswers = std::vector{true, false}, .SecondResponse = March(2), .CanGoToParty = false};
    EXPECT_EQ(ThroughAFile(email).ToString(), email.ToString());
    EXPECT_EQ(ThroughAFile(email).CanGoToParty, false);
    EXPECT_TRUE(ThroughAFile(*PhoneCall::MakeMissedFor("c11r", "1_2_y", "y", March(2))).Missed());
    EXPECT_EQ(ThroughAFile(Slot()).ToString(), Slot().ToString());
}

TEST_F(Records, FileLayerTellsFilesByTheirLastPartAndReadsBackOnlyItsOwnGraphs) {
    namespace Files = Platform::Files;
    using Storage::Control;
    using Storage::ErrorCode;
    const Drive::ScratchFolder scratch;
    const std::string root = (scratch.Path() / "app.data").string();  // Data folders often have a dot in their name.

    // A last part with a dot is taken for a file, so only its parent is made. The dot in app.data
    // must not count, or the save folder would never be created.
    for (const auto& [path, folder] :
         {std::pair{root + "/save", root + "/save"}, {root + "/save-copy/heart.bin", root + "/save-copy"}}) {
        Control::CreateDirectory(path);
        EXPECT_TRUE(Files::FolderExists(folder)) << path;
    }
    EXPECT_FALSE(Files::FolderExists(root + "/save-copy/heart.bin"));

    const std::string file = root + "/new/heart.bin";
    ASSERT_EQ(Control::Save(Heart::MakeFor(), file), ErrorCode::OK);
    EXPECT_TRUE(Control::Load<std::shared_ptr<Heart>>(file));
    EXPECT_FALSE(Control::Load<std::vector<std::shared_ptr<Email>>>(file));
    for (const std::string bytes : {"", "damaged"}) {
        Files::Write(file, bytes);
        EXPECT_FALSE(Control::Load<std::shared_ptr<Heart>>(file)) << bytes;
    }

    // Both calls add .zip themselves. An archive that cannot be unpacked is removed, and a missing
    // folder leaves no archive behind.
    Files::Write(root + "/temp.zip", "no zip");
    EXPECT_EQ(Control::Decompress(root + "/temp", root + "/unpacked", true), ErrorCode::IO);
    EXPECT_FALSE(Files::Exists(root + "/temp.zip"));
    EXPECT_FALSE(Control::Compress(root + "/missing"));
    EXPECT_FALSE(Files::Exists(root + "/missing.zip"));
}

TEST_F(Records, HistoryKeepsTheLastThreeRoomsOnce) {
    // The fourth entry pushes out c_1. The last three calls change nothing: c_4 is already listed,
    // time 400 is taken, and 0 does not count as a time.
    for (const auto& [time, room] :
         {std::pair{100, "c_1"}, {200, "c_2"}, {300, "c_3"}, {400, "c_4"}, {500, "c_4"}, {400, "c_5"}, {0, "c_6"}}) {
        Slot().TryAppendServerTimeAndChatroomId(time, room);
    }
    player->CurrentScript = std::make_shared<Script>(Script{.Name = "p_new"});
    Slot().TryAppendServerTimeAndChatroomId(600, "p_new_0");
    EXPECT_THAT(*Slot().CTS, ElementsAre("200:c_2", "300:c_3", "400:c_4"));
}

TEST_F(Records, LoadedSlotResumesOnItsDay) {
    const struct {
        int hour, loadDay, daysMoved;
    } cases[]{{23, 3, 7}, {8, 4, 6}};  // Earlier in the day than the save, it is the next story day.
    SetNow(3, 22, 0);
    const auto saved = SaveState::MakeFor(user, 1, 3, "", Slot());
    // The slot was saved on day 3 at 22:00. At 23:00 on 10 March that day is today, so the start
    // moves from 1 to 8 March, 7 days. At 8:00 it is day 4 instead, so the start moves only to 7
    // March, 6 days.
    for (const auto& [hour, loadDay, daysMoved] : cases) {
        SetNow(10, hour, 0);
        EXPECT_EQ(saved->PrepareLoadTime(), loadDay);
        // Puts the saved start back before each shift; otherwise the second case would count from
        // the 8 March left by the first.
        player->EnsureZeroSaveStateOnLoad(*saved);
        EXPECT_EQ(Slot().RealignGameStartTimeToDay(saved->GetNormalizedLoadDay()), daysMoved);
        EXPECT_EQ(Manager::CalculateElapsedDays(), loadDay);
        EXPECT_EQ(Manager::GetGameLocalStartTime().Format("HH:mm"), "14:10");
    }
}

TEST_F(Records, ThreadShowsTheLeadingLinesThatAreDue) {
    // At 14:10 the 13:00 line is due, but it waits behind the 15:00 line. The short tm_0001 is
    // read as tm_00001. GetLatestUid goes by time, due or not, hence tm_00002.
    TextMessage thread{.DatedUids = DatedUidMap{{"tm_0001", March(1, 12).ToString()},
                                                {"tm_00002", March(1, 15).ToString()},
                                                {"tm_00003", March(1, 13).ToString()}}};
    EXPECT_EQ(thread.GetLatestViewableUid(), "tm_00001");
    EXPECT_EQ(thread.GetLatestUid(), "tm_00002");
    EXPECT_TRUE(thread.IsUnread());
    // One id earns hearts once, within a call and across calls.
    EXPECT_EQ(thread.AppendNeededHearts({{"a", "h", 1}, {"a", "g", 1}}).size(), 1u);
    EXPECT_TRUE(thread.AppendNeededHearts({{"a", "h", 1}}).empty());
}

TEST_F(Records, OnlyAShortUidWithAZeroIsRepaired) {
    using SubManager::TextMessageScriptSystem;
    const struct {
        DatedUidMap lines;
        bool repaired;
    } cases[]{{{}, false},
              {{{"tm_00001", "a"}, {"tm_00002", "b"}}, false},
              {{{"tm_abc", "a"}}, false},  // Short, but with no zero to double.
              {{{"tm_00001", "a"}, {"tm_0002", "b"}}, true}};
    for (const auto& [lines, repaired] : cases) EXPECT_EQ(TextMessageScriptSystem::NeedsCorrection(lines), repaired);
}

TEST_F(Records, LateAnswerPushesBackOnlyTheRepliesItOvertakes) {
    Email email{.ValidAnswers = std::vector{true}, .SecondResponse = March(2, 12), .ThirdResponse = March(5, 9)};
    email.DelayRemainingResponses(March(2, 10));
    EXPECT_EQ(email.FirstResponse, March(2, 10));
    EXPECT_EQ(email.ThirdResponse, March(5, 9));

    // 13:00 is past the second reply's 12:00, so that reply moves to 1 to 5.5 hours later. The
    // third is then set at a similar gap after it, although 5 March was not overtaken.
    email.DelayRemainingResponses(March(2, 13));
    const auto withinHours = testing::AllOf(testing::Ge(1), testing::Le(5.5));
    EXPECT_THAT((*email.SecondResponse - March(2, 13)).TotalHours(), withinHours);
    EXPECT_THAT((*email.ThirdResponse - *email.SecondResponse).TotalHours(), withinHours);
}

TEST_F(Records, NoonIsPm) {
    for (const auto& [hour, shown] : {std::pair{0, "00:30 am"}, {11, "11:30 am"}, {12, "12:30 pm"}, {13, "01:30 pm"}}) {
        EXPECT_EQ(Email{.LastRepliedAt = March(3, hour, 30).ToString()}.GetNiceLastReplyTime(),
                  std::string("[Date] 03/03#[Time] ") + shown);
    }
}

TEST_F(Records, EmailGameEndsByTheCurrentSlot) {
    // The end is the slot's start plus ten days, to the minute; a date kept from this first call
    // would fail below.
    EXPECT_EQ(SubManager::EmailSystem::UtcGameEndDate(), March(11, 14, 10));
    SetNow(5, 9, 0);
    player->CurrentSaveState = SaveState::MakeNewGame(user);
    EXPECT_EQ(SubManager::EmailSystem::UtcGameEndDate(), March(15, 9));
}

TEST_F(Records, AlbumsFollowTheContent) {
    // Drav holds three entries for an album of two and is cut without raising the flag. Event
    // holds one for an album of four: it grows, its 1 lands at index 2, and the flag goes up.
    LifeTimePhotoComponent::AlbumSizes = {{"g", 2}, {"event", 4}};
    LifeTimePhoto stored;
    stored.Drav = std::vector{2, 1, 1};
    EXPECT_THAT(LifeTimePhoto::MakeForIfMissing(user, stored)->Drav, ElementsAre(2, 1));
    EXPECT_FALSE(player->LtpArraySizeRefreshAsync);

    stored.Event = std::vector{1};
    EXPECT_THAT(LifeTimePhoto::MakeForIfMissing(user, stored)->Event, ElementsAre(0, 0, 1, 0));
    EXPECT_TRUE(player->LtpArraySizeRefreshAsync);
}

}  // namespace
}  // namespace Nimbra::Cloud::Save
