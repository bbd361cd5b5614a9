/*
 * Drives a signed-in game through rooms, texts, calls, skips and repairs, then compares what it
 * left in memory, in the save files and in the cloud documents. A step that ends later is handed a
 * done callback through Await, while some steps without one are followed by Game().Advance before
 * the result is read. The player, the clock and the rooms are shared state, so the order of Jump,
 * save and check within a test decides what is open, unread or missed. Scripts given to Game().Run
 * inject faults and press buttons.
 */
#include "foundation/control/level.h"
#include "foundation/day_list/day.h"
#include "platform/files.h"
#include "played_game.h"
#include "progress/cloud/data_fix_moderator.h"
#include "progress/cloud/sub_manager/another_story_system.h"
#include "progress/cloud/sub_manager/email_system.h"
#include "progress/cloud/sub_manager/skip_route_system.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/day_list/list_resolver.h"
#include "progress/real_time/data_arbiter.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/stem.h"
#include "script_engine/phone/incoming_call.h"
#include "story_tables/config/arbiter.h"

namespace Nimbra::Cloud {
namespace {

using Platform::Cloud::Value;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The helpers on missed texts work as a set: WriteMissedTexts supplies the scripts, ThreadsFor
// works out from the same ids which threads should follow, and Threads and Lines read what the
// player really got. The scripts must be written before the game looks at the rooms, since a text
// without its block sends nothing.
class Commit : public Testing::PlayedGame {
protected:
    void SetUp() override { SignIn(); }

    /// Writes each text that these rooms send when they are missed, as one line.
    static void WriteMissedTexts(const ChatroomList::Chatrooms& rooms) {
        std::string script;
        for (const auto& room : rooms) {
            // The last letter of an id serves as its sender, so f3_g becomes the block [f3_g] with
            // the line f3_g_1:g;Missed you. An id must not be empty, or back() has nothing to
            // read.
            for (const auto& id : Config::Arbiter::GetMissedTextMessageIdsByChatroom(room))
                script += "[" + id + "]\n" + id + "_1:" + id.back() + ";Missed you\n[/" + id + "]\n";
        }
        Archive::Stem::TextMessageManager().ReadScriptSections(script, false);
    }

    /// An open room, not the last one, that sends texts when it is missed. Only its texts are written.
    static ChatroomList::ChatroomPtr MissedRoomWithTexts() {
        const auto rooms = Rooms::GetAvailableChatrooms(true);
        // This also keeps end() - 1 valid below. The search leaves out the last room because no
        // open room follows it, so it can still be played and is not missed.
        if (rooms.size() < 2) throw std::logic_error("fewer than two rooms are open");
        const auto found = std::find_if(rooms.begin(), rooms.end() - 1, [](const auto& room) {
            return !Config::Arbiter::GetMissedTextMessageIdsByChatroom(room).empty();
        });
        if (found == rooms.end() - 1) throw std::logic_error("no open room sends missed texts");
        WriteMissedTexts({*found});
        return *found;
    }

    /// Opens the room after its successor, as the player does who reads what was said there, and leaves it at its end.
    static void ReadAsMissed(const ChatroomList::ChatroomPtr& room) {
        Rooms::SelectedRoom = ChatroomList::Chatroom::ActiveChatroom = room;
        Chats::CreateDialogueScriptIfNeeded(room->ScriptName(), false, true, room);
        Chats::SaveScriptState(true);
        // A script seen to its end without the player having taken part is what reading a missed
        // room means here. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Player().CurrentScript->Seen);
        ASSERT_FALSE(Player().HasParticipatedInChatroom(room));
    }

    /// The sections of the threads, by sender.
    static std::map<std::string, std::string> Threads() {
        std::map<std::string, std::string> threads;
        // A sender with several threads keeps just the last one here. ThreadsFor lets a later id
        // replace an earlier one in the same way, so the two maps can be compared.
        for (const auto& thread : Player().TextMessages) threads[thread->Npc] = thread->Section;
        return threads;
    }

    /// The sections that the missed texts of these rooms, in their order, leave the threads at.
    static std::map<std::string, std::string> ThreadsFor(const ChatroomList::Chatrooms& rooms) {
        std::map<std::string, std::string> threads;
        for (const auto& room : rooms) {
            for (const auto& id : Config::Arbiter::GetMissedTextMessageIdsByChatroom(room)) threads[{id.back()}] = id;
        }
        return threads;
    }

    /// Every line given to each thread.
    static std::map<std::string, std::vector<std::string>> Lines() {
        std::map<std::string, std::vector<std::string>> lines;
        // Comparing two of these snapshots shows lines added to a thread, which Threads would miss
        // while the section stays the same.
        for (const auto& thread : Player().TextMessages) lines[thread->Npc] = thread->DatedUids.Keys();
        return lines;
    }
};

TEST_F(Commit, ReachesTheCloudAndBothFoldersAndSurvivesDamage) {
    Jump(24);
    Player().LTGuest->Guests = std::vector{0, 0};
    // The chat below gives 3 hearts, and the 43 expected afterwards is 40 + 3: the commit must add
    // to the count that the store holds now, not write a total worked out from the login's value.
    SeedUser({{"LTH", 40}});  // Changed elsewhere since the login.
    const auto script = EnterNextRoom();
    Await([&](const auto& done) { Chats::TimeMiddlewareCheck(script, done); });
    // One call carries 3 hearts for y, two choices and a mark for guest 1, and the checks below
    // look for each of them in its own document.
    Await([](const auto& done) { Chats::SaveToCloud({{"", "y", 3}}, {"fd_000104", "fd_choice"}, {1}, false, done); });
    Game().Advance(1);

    EXPECT_FALSE(OverlayShows());
    EXPECT_EQ(Stored("User", userId, "LTH"), Value(43));
    const std::string chatKey = userId + "_" + script->Name;
    // The cloud holds the numbered choice as 104, without prefix and leading zeros, but fd_choice
    // in full. The local script checked further down keeps both as they were given.
    EXPECT_THAT(Stored("LifeTimeChat", chatKey, "Selects").AsStrings(), UnorderedElementsAre("104", "fd_choice"));
    // Participation is a string with one place for each section, counted from zero: section 3 puts
    // its first 1 at index 2.
    EXPECT_EQ(Stored("LifeTimeChat", chatKey, "Participation").AsString()->find('1'), std::stoul(script->Section) - 1);
    EXPECT_EQ(Stored("LifeTimeGuest", userId, "Guests").AsInts().at(1), 1);

    const std::string committed = GameInMemory();
    // The three ways a file can fail, with wrong bytes, no bytes and no file, all hit the save
    // folder alone. The sign-in that follows must therefore take the game from the other folder.
    Platform::Files::Write(SaveFiles::BuildSavePath("script.bin"), "damaged");
    Platform::Files::Write(SaveFiles::BuildSavePath("heart.bin"), "");
    Platform::Files::Delete(SaveFiles::BuildSavePath("save_state.bin"));
    SignIn();

    EXPECT_EQ(GameInMemory(), committed);
    EXPECT_TRUE(Player().Scripts.at(0)->Seen);
    EXPECT_THAT(Player().Scripts.at(0)->Selects, ElementsAre("fd_000104", "fd_choice"));
    EXPECT_TRUE(Player().Emails.at(0)->HasScheduledResponses());
    EXPECT_THAT(Player().CurrentSaveState->GetCtsChatroomIds(), ElementsAre(script->Name + "_" + script->Section));
}

TEST_F(Commit, WritesOnlyTheFilesThatChangedAndTheManifests) {
    namespace Files = Platform::Files;
    PlayNextRoom(1);
    const std::string save = SaveFiles::BuildSavePath();
    const struct {
        const char* name;
        // Heart is the only thing changed in either case, so asking for the whole set must write
        // no more than asking for the one file.
        Storage::Persistent::FileSet files;
    } cases[]{{"one file", {Storage::Persistent::SaveFile::Heart}}, {"whole set", Storage::Persistent::FileSet::All()}};
    for (const auto& [name, files] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> written;
        Files::SetWriteHook([&](const Files::Path& file) {
            // Both folders pass this filter, as their paths begin with the save path. Just the
            // file name is kept, which is why each name is expected twice.
            if (file.string().starts_with(save)) written.push_back(file.filename().string());
            return Files::Error::None;
        });
        ++Player().Heart->Pellaro;
        Await([files](const auto& done) { Player().Store(files, done); });
        // The hook refers to a vector that lives for one pass of the loop, so it must be taken out
        // before the pass ends.
        Files::SetWriteHook(nullptr);
        // The order matters as well as the names: in each folder the manifest comes after the file
        // it describes, and one folder is finished before the other is begun.
        EXPECT_THAT(written, ElementsAre("heart.bin", "manifest.txt", "heart.bin", "manifest.txt"));

        // Both folders hold a whole set that checks: a start reports neither.
        const std::string committed = GameInMemory();
        const int faults = DeviceFaultsLogged();
        SignIn();
        EXPECT_EQ(GameInMemory(), committed);
        EXPECT_EQ(DeviceFaultsLogged(), faults);
    }
}

TEST_F(Commit, AGuestMarkWithoutTheLoginsDocumentStartsOneAndAnswers) {
    // Puts the player in the state of a login that brought no guest document, so the save has to
    // make one before it can mark guest 1 in it.
    Player().LTGuest = nullptr;
    Await([](const auto& done) { Player().SaveLifeTimeGuest(1, true, true, done); });
    ASSERT_TRUE(Player().LTGuest);
    EXPECT_EQ(Player().LTGuest->Guests.at(1), 2);
    EXPECT_TRUE(Player().LTGuest->RewardReceived.at(1));
    EXPECT_FALSE(OverlayShows());
}

TEST_F(Commit, WaitsForRetriesAndCountsHeartsOnce) {
    PlayNextRoom(1);
    // Taken while the disk holds the first room's 1 heart, to show later that the failed attempts
    // left the files as they were.
    const std::string before = GameOnDisk();
    Jump(6);
    EnterNextRoom();

    Game().Run("fail documents drop");
    bool ended = false;  // What comes after the chat, such as its ending, waits for the commit.
    Chats::SaveToCloud({{"", "y", 2}}, {}, {}, false, [&] { ended = true; });
    Answer("general.error_network");
    // Waiting for the button first means that the second attempt has failed too before the network
    // heals. From then on the disk is what fails, so the third attempt gets further and ends in
    // another message.
    Game().Run("wait okButton\nheal\nfail disk 500");
    Answer("general.error_network");
    WaitFor("general.save_failed_full");
    EXPECT_TRUE(OverlayShows());
    EXPECT_EQ(GameOnDisk(), before);
    EXPECT_FALSE(ended);

    Game().Run("heal\ntap okButton");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(OverlayShows());
    // 1 heart from the first room and 2 from this chat make 3. If a failed attempt had left its
    // hearts behind, the retries would have raised the total to 5 or more.
    EXPECT_EQ(OnDisk(Storage::Persistent::SetFiles::kHeart)->Pellaro, 3);
    EXPECT_EQ(Stored("User", userId, "LTH"), Value(3));
}

TEST_F(Commit, ThreeRoomsInFiveMinutesLockTheNext) {
    const struct {
        std::vector<std::string> history;
        // The columns are whether the room was opened again by force, whether the check lets the
        // player in, and whether it leaves a server time behind.
        bool reopened, opens, stamped;
    } cases[]{
        {{"1000:a_1", "1100:a_2"}, false, true, true},
        {{"1000:a_1", "1100:a_2", "1301:a_3"}, false, true, true},
        {{"1000:a_1", "1100:a_2", "2100000000:a_3"}, false, true, false},
        {{"1000:a_1", "1100:a_2", "1300:a_3"}, true, true, false},
        {{"1000:a_1", "1100:a_2", "1300:a_3"}, false, false, false},
    };
    const auto script = EnterNextRoom();
    for (const auto& [history, reopened, opens, stamped] : cases) {
        SCOPED_TRACE(history.back());
        *Player().CurrentSaveState->CTS = history;
        script->ForceAvailable = reopened;
        bool opened = false;
        Chats::TimeMiddlewareCheck(script, [&] { opened = true; });
        Game().Advance(1);
        EXPECT_EQ(opened, opens);
        // The second row leaves a stamp and the third expects none, so a check must also clear
        // what an earlier one left.
        EXPECT_EQ(Chats::LastServerTime.has_value(), stamped);
    }
    // The lock also trims the history on disk: the oldest of the three entries is gone, and the
    // two later ones remain.
    EXPECT_THAT(*OnDisk(Storage::Persistent::SetFiles::kSaveState)->CTS, ElementsAre("1100:a_2", "1300:a_3"));
    Answer("popup.detect_time_change");
    Game().Run("wait scene Login");
}

TEST_F(Commit, EndingIsSavedOnAFreshDocumentAndResetKeepsIt) {
    SeedUser({{"RC", "10"}, {"BRC", ""}});
    SignIn();
    // One request fails, so the first try ends in the message and the try after the answer goes
    // through without a heal.
    Game().Run("fail documents drop 1");
    bool entered = false;
    SubManager::AnotherStorySystem::InitExistingUserData([&] { entered = true; });
    Answer("general.error_network");
    ASSERT_TRUE(Game().RunUntil([&] { return entered; }));

    PlayNextRoom(5);
    Await([](const auto& done) { Player().UpdateEnding("yb2", "y", "bad", done); });
    Player().CurrentScript->Name = "spcdbe";
    // No done callback is given here, so the Advance below is what lets this save finish before
    // the reset begins.
    Player().UpdateEnding("spcdbe", "", "bad", {});
    Game().Advance(1);
    Await([](const auto& done) { Player().ResetProgress(done); });

    // The seeded 10 keeps its first mark and is filled with zeros to seven places. The two fields
    // below hold the endings just reached, and all three outlast a reset that takes the hearts and
    // rooms back to 0.
    EXPECT_EQ(Stored("User", userId, "RC"), Value("1000000"));
    EXPECT_EQ(Stored("User", userId, "BRC"), Value("000/00000/00000/00000/00100/00000/00000/00000"));
    EXPECT_EQ(Stored("User", userId, "SP_CC"), Value("00100000"));
    EXPECT_THAT(GameOnDisk(), testing::EndsWith("0 hearts, 0 rooms"));
    EXPECT_FALSE(OverlayShows());
}

TEST_F(Commit, RouteSkipLandsOnDayFive) {
    Await([](const auto& done) { SubManager::SkipRouteSystem::DoCommonRouteSkip("y", done); });
    EXPECT_EQ(Manager::CalculateElapsedDays(), 5);
    // The list counts from zero, so this is its fourth day, whose rooms the skip must have marked
    // as seen.
    EXPECT_TRUE(Chats::HasSeenAllChatrooms(Rooms::GetChatrooms(DayList::ListResolver::GetDays().at(3)), true));
    EXPECT_FALSE(Manager::HasUnpassedCheckpoint());
    EXPECT_EQ(std::pair(Player().Heart->Pellaro, Player().Heart->PellaroBad), std::pair(69, 6));
    EXPECT_EQ(Player().Emails.size(), SubManager::SkipRouteSystem::GetSkipTargetGuestArray().size());
}

TEST_F(Commit, TextThreadIsReleasedOnceAndItsHeartsCountOnce) {
    using Texts = SubManager::TextMessageScriptSystem;
    using Pending = Storage::Temporary::Arbiter;
    const auto thread = PlayARoomThatReleasesAThread();
    // The thread exists already, and 0 means that nothing was created: sections are matched
    // without regard to upper and lower case.
    EXPECT_EQ(Texts::CreateTextScriptIfNeeded("y", "F3_Y", true), 0);
    EXPECT_FALSE(thread->IsUnread());
    Jump(1);
    EXPECT_TRUE(thread->IsUnread());

    for (int visit = 0; visit < 2; ++visit) {
        Pending::AddSelect("tm_00002");
        // Both visits hand in the same heart line worth 2. The total of 3 below has room for it
        // once, as counting it twice would already give 4.
        Pending::AddHeart("tm_00002", "y", 2);
        Await([&](const auto& done) { Texts::SaveTextScriptData(thread, true, done); });
    }
    Game().Advance(1);
    const auto stored = OnDisk(Storage::Persistent::SetFiles::kTextMessages).at(0);
    // The choice tm_00002 brings the reply tm_00003 one time over both visits. The choice itself
    // is not among the lines, since this test does not append it as the next one does.
    EXPECT_THAT(stored->DatedUids.Keys(), ElementsAre("tm_00001", "tm_00003"));
    EXPECT_TRUE(stored->Seen && stored->AnticipatingMessage);
    EXPECT_EQ(OnDisk(Storage::Persistent::SetFiles::kHeart)->Pellaro, 3);
    EXPECT_EQ(Stored("User", userId, "LTH"), Value(3));
}

// Each text is a thread of its own, so that a sender's later text leaves the question of an earlier one open: the
// earlier thread still asks, takes its answer, and its reply comes in it with its heart.
TEST_F(Commit, ALaterTextOfTheSenderLeavesTheEarlierQuestionOpen) {
    using Texts = SubManager::TextMessageScriptSystem;
    using Pending = Storage::Temporary::Arbiter;
    auto& archive = Archive::Stem::TextMessageManager();
    archive.ReadScriptSections(
        "[p1_g]\np1_00001:g;toaster\np1_00002:Select01;Why?\np1_00003:g;eyebrows\n"
        "p1_00004:[PLUS;g]\np1_00005:SelectEnd\n[/p1_g]\n[f7_g]\nf7_00001:g;a drill\n[/f7_g]\n",
        true);
    EXPECT_EQ(Texts::CreateTextScriptIfNeeded("g", "p1_g", true), 1);
    Jump(1);
    const auto first = Player().TextMessages.at(0);
    EXPECT_TRUE(archive.AwaitsAnswer(*first));
    // Saving with false reads the thread without an answer, so the question must still be open
    // when the second thread arrives.
    Await([&](const auto& done) { Texts::SaveTextScriptData(first, false, done); });

    EXPECT_EQ(Texts::CreateTextScriptIfNeeded("g", "f7_g", true), 1);
    EXPECT_EQ(Texts::CreateTextScriptIfNeeded("G", "F7_G", true), 0);
    ASSERT_EQ(Player().TextMessages.size(), 2u);
    const auto second = Player().TextMessages.at(1);
    EXPECT_EQ(first->Section, "p1_g");
    EXPECT_EQ(second->Section, "f7_g");
    Jump(1);
    // The search by sender gives the thread with the latest news, now the second. After the answer
    // below has brought a reply in the first thread, the same search gives the first again.
    EXPECT_EQ(Texts::FindTextByNpc(Manager::Player, "g"), second);
    EXPECT_TRUE(archive.AwaitsAnswer(*first));
    EXPECT_FALSE(archive.AwaitsAnswer(*second));

    first->AppendDatedUidDirectly("p1_00002");
    Pending::AddSelect("p1_00002");
    Await([&](const auto& done) { Texts::SaveTextScriptData(first, true, done); });
    EXPECT_FALSE(archive.AwaitsAnswer(*first));
    EXPECT_THAT(first->DatedUids.Keys(), ElementsAre("p1_00001", "p1_00002", "p1_00003", "p1_00004"));
    EXPECT_THAT(second->DatedUids.Keys(), ElementsAre("f7_00001"));
    Jump(1);
    EXPECT_EQ(Texts::FindTextByNpc(Manager::Player, "g"), first);

    Pending::AddHeart("p1_00004", "g", 1);
    Await([&](const auto& done) { Texts::SaveTextScriptData(first, false, done); });
    Game().Advance(1);
    EXPECT_EQ(OnDisk(Storage::Persistent::SetFiles::kHeart)->Drav, 1);
    EXPECT_EQ(OnDisk(Storage::Persistent::SetFiles::kTextMessages).size(), 2u);

    // A text of his newest thread comes while an older one is open: a banner tells of it, and the open one stays.
    Control::Level::LoadTextMessageScene(second);
    Game().Run("wait scene TextMessage");
    Control::UserInterface::ShowTextMessagePopup("g", "eyebrows");
    Game().Run("wait messageBanner\nexpect scene TextMessage");
    EXPECT_EQ(Manager::GetCurrentTextMessage(), second);
}

// The minute's look releases the texts of a missed room whose successor was announced already, as when it opened
// while the room before was being read as missed.
TEST_F(Commit, TheMinutesLookSendsAMissedRoomsTextsAfterTheNextRoomWasAnnounced) {
    Jump(30);
    const auto rooms = Rooms::GetAvailableChatrooms(true);
    // Stands for the announcement having happened earlier, so the look below has no new room to
    // tell of and must send the missed texts all the same.
    Rooms::MarkNewRoomAsSeen();
    WriteMissedTexts(rooms);
    // Without this guard the comparison at the end could pass with two empty maps. The last room
    // is left out because it can still be played.
    ASSERT_THAT(ThreadsFor({rooms.begin(), rooms.end() - 1}), testing::Not(testing::IsEmpty()));

    RealTime::DataArbiter::ShowNewChatrooms();
    Game().Run("advance 1s\nexpect no okButton");
    EXPECT_EQ(Threads(), ThreadsFor({rooms.begin(), rooms.end() - 1}));
}

// The game was in a chat, or the computer asleep, through the minute in which the next room opened: the missed
// rooms' texts come at the next look, once.
TEST_F(Commit, AMissedRoomsTextsComeThoughItsSuccessorOpenedUnseen) {
    Jump(30);
    const auto rooms = Rooms::GetAvailableChatrooms(true);
    WriteMissedTexts(rooms);
    ASSERT_TRUE(Player().TextMessages.empty());

    RealTime::DataArbiter::ShowNewChatrooms();
    ASSERT_THAT(Threads(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Threads(), ThreadsFor({rooms.begin(), rooms.end() - 1}));
    const auto lines = Lines();
    // A second look at the same moment must find the texts sent already and add no line to any
    // thread.
    RealTime::DataArbiter::ShowNewChatrooms();
    EXPECT_EQ(Lines(), lines);
}

// Reading a missed room sends its missed texts, once, and a start afterwards finds nothing more to send.
TEST_F(Commit, AMissedRoomSendsItsTextsWhenItIsRead) {
    Jump(30);
    const auto room = MissedRoomWithTexts();
    ReadAsMissed(room);
    EXPECT_EQ(Threads(), ThreadsFor({room}));
    const auto lines = Lines();

    // Resetting the shown items and scheduling them again replays what a start does, without a new
    // sign-in that would load the game from disk.
    RealTime::DataArbiter::ResetShownItems();
    RealTime::DataArbiter::ScheduleAndShowUnlockedItemsFromLogin();
    RealTime::DataArbiter::ShowNewChatrooms();
    EXPECT_EQ(Lines(), lines);
}

TEST_F(Commit, ARouteSkipSendsNoMissedTexts) {
    Await([](const auto& done) { SubManager::SkipRouteSystem::DoCommonRouteSkip("y", done); });
    const auto rooms = Rooms::GetAvailableChatrooms(true);
    WriteMissedTexts(rooms);
    // Shows that these rooms do have texts to miss, so the empty result below comes from the skip
    // and not from a lack of scripts.
    ASSERT_THAT(ThreadsFor(rooms), testing::Not(testing::IsEmpty()));
    RealTime::DataArbiter::ResetShownItems();
    RealTime::DataArbiter::ScheduleAndShowUnlockedItemsFromLogin();
    RealTime::DataArbiter::ShowNewChatrooms();
    EXPECT_THAT(Threads(), testing::IsEmpty());
}

TEST_F(Commit, AMissedTextWithoutItsBlockSendsNothing) {
    Archive::Stem::TextMessageManager().ReadScriptSections("[f3_g]\nf3_g_1:g;hello\n[/f3_g]\n", false);
    // The archive knows only f3_g, so a section without a block creates nothing and returns 0.
    // Further down f4_g fails in the same way and must leave the thread that its sender already
    // has at f3_g.
    EXPECT_EQ(SubManager::TextMessageScriptSystem::CreateTextScriptIfNeeded("y", "f4_y", false), 0);
    EXPECT_TRUE(Player().TextMessages.empty());
    EXPECT_EQ(SubManager::TextMessageScriptSystem::CreateTextScriptIfNeeded("g", "f3_g", false), 1);
    EXPECT_EQ(SubManager::TextMessageScriptSystem::CreateTextScriptIfNeeded("g", "f4_g", false), 0);
    EXPECT_EQ(Threads(), (std::map<std::string, std::string>{{"g", "f3_g"}}));
}

TEST_F(Commit, RepairPutsTheSlotBackOnTheDayOfItsLastRoom) {
    using Repair = Client::DataFixModerator;
    PlayNextRoom(1);
    const auto room = Repair::GetRouteDays("c1").at(2)->Chatrooms.back();
    Chats::CreateDialogueScriptIfNeeded(room->ScriptName(), false, false, room);
    // Takes the clock far beyond the day of the room just entered, so that the 4 days expected at
    // the end can come only from the repair moving the slot back.
    Jump(9 * 24);
    EXPECT_FALSE(Repair::HasCorruptSaveSate());
    // A route that does not fit the last room entered is what makes the slot count as corrupt. The
    // repair finds c1 again from that room.
    Player().CurrentSaveState->Route = "h";
    ASSERT_TRUE(Repair::HasCorruptSaveSate());

    Repair::FixCorruptSaveState();
    EXPECT_EQ(OnDisk(Storage::Persistent::SetFiles::kSaveState)->Route, "c1");
    EXPECT_EQ(Manager::CalculateElapsedDays(), 4);  // The room of day 3 opens later in the day than now.
    EXPECT_FALSE(OverlayShows());
}

TEST_F(Commit, AnswersMoreThanADayAndAHalfLateTimeOut) {
    const struct {
        int hoursLate, earlierAnswers;
        // 36 hours late is still only delayed and 37 hours times out, but after two earlier
        // answers even 37 hours gives a delay. The row with -1 has its answer due an hour from
        // now, so neither applies.
        bool delayed, timedOut;
    } cases[]{{-1, 0, false, false}, {36, 0, true, false}, {37, 1, false, true}, {37, 2, true, false}};
    for (const auto& [hoursLate, earlierAnswers, delayed, timedOut] : cases) {
        const auto email = Save::Email::MakeFor(1);
        email->ValidAnswers.assign(earlierAnswers, true);
        // All three times are set alike, so whichever answer the number of earlier ones makes
        // current is late by the same hours.
        email->FirstResponse = email->SecondResponse = email->ThirdResponse =
            Platform::Clock::UtcNow().AddHours(-hoursLate);
        SubManager::EmailSystem::DetermineEmailResponse(email, true);
        EXPECT_EQ(std::pair(email->IsDelayed, email->HasTimeout), std::pair(delayed, timedOut)) << hoursLate;
        EXPECT_FALSE(email->IsUnread());
    }
}

TEST_F(Commit, TimeAwayLeavesMissedCallsOnceAndANewRoomIsAnnouncedOnce) {
    Jump(48);
    const auto rooms = Rooms::GetAvailableChatrooms();
    rooms.front()->PhoneCall = std::make_shared<Phone::IncomingCall>("fd", "2_3_y");
    // The last open room, entered and left unfinished, can still be played: its call is not missed yet.
    const auto& last = rooms.back();
    last->PhoneCall = std::make_shared<Phone::IncomingCall>("fd", "2_4_y");
    // A script entry without its end is what marks the last room as entered but unfinished.
    Player().Scripts.push_back(
        std::make_shared<Save::Script>(Save::Script{.Name = last->ScriptName(), .Section = last->Section}));
    // Other rooms may carry calls of their own, so the expected number is counted and not written
    // as 1. The last room's call stays out of it.
    const auto calls =
        std::count_if(rooms.begin(), rooms.end() - 1, [](const auto& room) { return room->PhoneCall != nullptr; });

    // The second start must find the calls in the history already and leave their number
    // unchanged.
    for (int start = 0; start < 2; ++start) {
        RealTime::DataArbiter::ResetShownItems();
        RealTime::DataArbiter::ScheduleAndShowUnlockedItemsFromLogin();
        EXPECT_EQ(std::ssize(Player().CallHistory), calls);
        EXPECT_FALSE(Player().HasCallByChatroom(last));
    }
    Game().Run("wait \"Missed calls\"\ntap okButton");

    const auto next = Rooms::GetNextChatroomOfChatroom(rooms.back());
    // Moves the clock by the gap between now and the next room's start, so that the room has just
    // opened when the look comes.
    Platform::Clock::Advance(next->ConvertStartTimeToLocalDateTime(Manager::GetGameLocalStartTime()) -
                             Platform::Clock::UtcNow());
    RealTime::DataArbiter::ShowNewChatrooms();
    Answer("chat.new_chatroom");
    RealTime::DataArbiter::ShowNewChatrooms();
    Game().Run("advance 1s\nexpect no okButton");
}

}  // namespace
}  // namespace Nimbra::Cloud
