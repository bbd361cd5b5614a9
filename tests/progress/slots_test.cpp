/*
 * Saves, loads, overwrites and deletes slots, and checks that the game on disk, the slot records
 * and the archives in the object store agree afterwards, also when a write, a fetch or a delete
 * fails. A slot's record names its archive by key, so most checks compare the keys in the bucket
 * with those that the records hold. Work that goes on after a callback gets its time from Advance,
 * and popups are answered in the order in which they appear.
 */
#include <thread>

#include "foundation/threading/main_thread.h"
#include "platform/files.h"
#include "platform/stored_settings.h"
#include "platform/zip.h"
#include "played_game.h"
#include "progress/cloud/load_facilitator.h"
#include "progress/time_zone/real_time.h"

namespace Nimbra::Cloud {
namespace {

namespace Files = Platform::Files;
using testing::EndsWith;

/// Slot 1 holds a game of one room and 3 hearts. The live game went on to a second room, days later.
class Slots : public Testing::PlayedGame {
protected:
    void SetUp() override {
        SignIn();
        SaveASlotAndPlayOn();
        ReadSlots();
    }

    // Reads the slots from the store into the player's map. The loading view is closed here, so
    // that it does not count as an overlay in a test's later checks.
    void ReadSlots() {
        Await([](const auto& done) { Player().LoadSaveStates(done); });
        Control::UserInterface::SoftLoadingViewCloseDown();
    }

    // Looks the slot up anew at each call, so after an overwrite it gives the new record. It
    // throws when slot 1 is gone.
    static std::shared_ptr<Save::SaveState> Slot() { return Manager::GetSaveStateMap().at(1); }
    static std::size_t ArchiveCount() { return Stores().objects.List(Bucket(), Player().BuildUserS3Prefix()).size(); }

    void StartLoad() {
        Slot()->PrepareLoadTime();
        Player().LoadSaveStateData(Slot(), [this] { loaded = true; });
    }

    /// Makes slot 1 the cloud's live slot, and this device one that has never seen the user.
    void MoveToNewDevice(const std::string& previousKey = {}) {
        // A copy is changed, so that slot 1 itself keeps its number and its key. The copy names
        // the same archive as slot 1.
        auto live = *Slot();
        live.SetId(userId, 0);
        live.PreviousS3KeyName = previousKey;
        Stores().documents.Put("SaveState", live.S_ID, live.ToDocument());
        // The save files and the remembered storage location both have to go, or the device would
        // still know the user.
        SaveFiles::DeleteAllData();
        Platform::StoredSettings::DeleteKey("prefs.storage_location_" + userId);
    }

    bool loaded = false;
};

TEST_F(Slots, LoadLeavesAWholeGameOnDiskAtEveryWrite) {
    // A set keeps each distinct state once, however many writes see it.
    std::set<std::string> gamesSeen;
    const std::string oldGame = GameOnDisk();
    // The disk is read at each write of the main thread. Other threads are passed over, since the
    // set has no lock.
    Files::SetWriteHook([&, mainThread = std::this_thread::get_id()](const auto&) {
        if (std::this_thread::get_id() == mainThread) gamesSeen.insert(GameOnDisk());
        return Files::Error::None;
    });
    StartLoad();
    Game().RunUntil([&] { return loaded; });
    // The hook refers to locals of this test, so it is taken out before they go.
    Files::SetWriteHook({});

    EXPECT_THAT(GameInMemory(), EndsWith("3 hearts, 1 rooms"));
    EXPECT_EQ(Manager::CalculateElapsedDays(), 1);
    // Exactly two states may be seen, the old game and the new one. A mixed or missing game would
    // be a third entry, and the new one shows up only if writes follow the moment at which it
    // became the current game.
    EXPECT_EQ(gamesSeen, (std::set{oldGame, GameInMemory()}));
    EXPECT_TRUE(SaveFiles::HoldsNewestSet(false) && SaveFiles::HoldsNewestSet(true));
}

TEST_F(Slots, UnusableArchiveLeavesTheLiveGame) {
    const std::string live = GameInMemory();
    // The archive is no zip at all, a zip with an unreadable script, or a zip with an entry whose
    // path leads out of its folder. The three must end alike, with an error and an untouched game.
    for (const std::string& archive : {std::string("no zip"), *Platform::Zip::Pack({{"script.bin", "damaged"}}),
                                       *Platform::Zip::Pack({{"../heart.bin", "x"}})}) {
        Stores().objects.Put(Bucket(), Slot()->S3KeyName, archive);
        StartLoad();
        // Cancelling gives the load up, so its callback must not run and the loading view must be
        // gone.
        Answer("general.error_network", "cancelButton");
        EXPECT_FALSE(loaded || OverlayShows());
        EXPECT_EQ(GameInMemory(), live);
        EXPECT_EQ(GameOnDisk(), live);
    }
}

TEST_F(Slots, FailedWriteOfALoadIsOfferedAgain) {
    const std::string oldGame = GameOnDisk();
    Files::SetWriteHook([](const Files::Path& file) {
        // Three hearts in memory mean that the slot's game has taken the place of the live one.
        // Earlier writes of save_state.bin go through, and those of the load itself fail.
        const bool hasMoved = Player().Heart->Pellaro == 3;
        return hasMoved && file.filename() == "save_state.bin" ? Files::Error::DiskFull : Files::Error::None;
    });
    StartLoad();
    Game().Run("wait \"Unable to store data to local device.\"");
    EXPECT_FALSE(loaded);
    // While the popup waits, the disk still holds the whole old game, so a kill at this point
    // would lose nothing.
    EXPECT_EQ(GameOnDisk(), oldGame);

    Files::SetWriteHook({});
    // The button writes again, now without the hook, and the load ends as if nothing had failed.
    Game().Tap("okButton");
    EXPECT_TRUE(loaded);
    EXPECT_THAT(GameOnDisk(), EndsWith("3 hearts, 1 rooms"));
}

// A slot save killed between its upload and its record leaves an archive that no slot names; the next slot save takes
// those away once they are an hour old, and leaves every archive that a slot names.
TEST_F(Slots, ArchivesThatNoSlotNamesGoAtTheNextSlotSave) {
    const std::int64_t now = TimeZone::RealTime::ConvertUtcDateToUtcTimestamp(TimeZone::RealTime::GetUtcNow(false));
    const std::string prefix = Player().BuildUserS3Prefix(), named = Slot()->S3KeyName;
    // The number after the dash is the time in seconds: two hours ago, exactly an hour ago and a
    // minute ago. The legacy key has no time, so its age cannot be told from its name, and it is
    // kept.
    const std::string lateOne = fmt::format("{}1-{}.zip", prefix, now - 7200),
                      unnamed = fmt::format("{}3-{}.zip", prefix, now - 3600),
                      recent = fmt::format("{}3-{}.zip", prefix, now - 60), legacy = prefix + "4.zip";
    for (const auto& key : {lateOne, unnamed, recent, legacy}) Stores().objects.Put(Bucket(), key, "zip");

    Await([](const auto& done) { Player().StoreNewSaveStateData(2, 3, done); });
    // The clean-up is given a further second after the save has reported its end.
    Game().Advance(1);
    const auto saved = Manager::GetSaveStateMap().at(2)->S3KeyName;
    std::vector<std::string> kept;
    for (const auto& entry : Stores().objects.List(Bucket(), prefix)) kept.push_back(entry.Key);
    // The first two keys are gone: one for slot 1, whose record names another archive, and one for
    // slot 3, which has no record.
    EXPECT_THAT(kept, testing::UnorderedElementsAre(named, saved, recent, legacy));
    EXPECT_FALSE(OverlayShows());
}

TEST_F(Slots, OverwriteAndDeleteLeaveNoArchiveBehind) {
    // The old record is held on to, because its key is compared after the map has a new one.
    const auto old = Slot();
    Game().Run("fail objects drop 1");
    Player().OverwriteExistingSaveStateData(old, 3);
    Answer("general.error_network");
    Game().Advance(1);
    EXPECT_EQ(Player().SaveStates.size(), 1u);
    // The new archive gets a key of its own, and the old one is removed once it is replaced. One
    // archive is left, even though the first request failed and was repeated.
    EXPECT_NE(Slot()->S3KeyName, old->S3KeyName);
    EXPECT_EQ(ArchiveCount(), 1u);

    Await([](const auto& done) { Player().DeleteExistingSaveState(Slot(), done); });
    EXPECT_EQ(ArchiveCount(), 0u);
    EXPECT_FALSE(OverlayShows());
    // Reading from the store again shows that the record is gone there too, and not just from the
    // player's map.
    ReadSlots();
    EXPECT_TRUE(Player().SaveStates.empty());
}

TEST_F(Slots, BatchRetriesEveryKeyAndGivesUpAtTheSeventhRetry) {
    // The store is healed before the last press. With six retries the sixth finds a working store
    // and succeeds; with seven the last press comes too late, and the batch fails although the
    // store works again.
    for (const int retries : {6, 7}) {
        int successes = 0, failures = 0;
        Game().Run("fail documents drop");
        Player().LoadSaveStates([&] { ++successes; }, false, [&] { ++failures; });
        for (int retry = 1; retry <= retries; ++retry) {
            Game().Advance(1);
            if (retry == retries) Game().Run("heal");
            Answer("general.error_network");
        }
        Game().Advance(2);
        // One callback runs, and it runs once: success for six retries, failure for seven.
        EXPECT_EQ(std::pair(successes, failures), retries == 6 ? std::pair(1, 0) : std::pair(0, 1));
    }
    EXPECT_FALSE(OverlayShows());
    Game().Run("expect \"Failed to load save data\"");
}

using Batch = Testing::PlayedGame;

// One retry popup serves every key that failed before it was pressed; a key still on its way is not asked twice.
TEST_F(Batch, ARetryAsksAgainTheKeysThatFailedAndNoOther) {
    // Holds a request open: the test itself decides when a key is answered or fails, and in which
    // order.
    struct Asked {
        std::string key;
        Client::Player::DocumentReceiver answered;
        Platform::Action failed;
    };
    std::vector<Asked> asked;
    const auto keysAsked = [&] {
        std::vector<std::string> keys;
        // Emptying the list at each call makes the result the keys asked since the last call. A
        // test that still needs the receivers copies the list first.
        for (const auto& query : std::exchange(asked, {})) keys.push_back(query.key);
        return keys;
    };
    // Reports a failure, gives the popup two frames to appear, and presses its button if it is
    // there.
    const auto fail = [&](const Platform::Action& failed) {
        failed();
        Game().Step(2);
        if (Game().Shows("okButton")) Game().Tap("okButton");
    };
    int done = 0;
    const auto batch = std::make_shared<Client::LoadFacilitator>(
        std::vector<std::string>{"a", "b", "c"},
        [&](const std::string& key, const Client::Player::DocumentReceiver& answered, const Platform::Action& failed) {
            asked.push_back({key, answered, failed});
        },
        [](const auto&) {}, [] {});
    batch->PrepForDownload();
    Threading::MainThread::EnqueueCoroutine(Client::LoadFacilitator::ContinueWhenFinished(batch, [&] { ++done; }));
    Game().Advance(0.5);
    auto first = asked;
    EXPECT_THAT(keysAsked(), testing::ElementsAre("a", "b", "c"));

    // An answer without a document is an answer all the same, so "b" is not asked again.
    first[1].answered(std::nullopt);
    // Only "a" has failed when the button is pressed. "c" is still on its way, so the retry asks
    // for "a" alone.
    fail(first[0].failed);
    Game().Advance(0.5);
    auto second = asked;
    EXPECT_THAT(keysAsked(), testing::ElementsAre("a"));

    // This failure is left unanswered until "c" fails as well; the one press that follows then
    // covers both.
    second[0].failed();
    fail(first[2].failed);
    Game().Advance(0.5);
    auto third = asked;
    EXPECT_THAT(keysAsked(), testing::UnorderedElementsAre("a", "c"));
    for (const auto& query : third) query.answered(std::nullopt);
    Game().Advance(0.5);
    EXPECT_EQ(done, 1);
    // With the three keys answered the batch ends once and asks for nothing more.
    EXPECT_TRUE(keysAsked().empty());
}

TEST_F(Slots, SignInFallsBackToThePreviousArchive) {
    const std::string key = Slot()->S3KeyName, previousKey = Player().BuildUserS3Prefix() + "0-1.zip";
    // The good archive is copied to the previous key before its own key is spoilt; the other order
    // would spoil both.
    Stores().objects.Put(Bucket(), previousKey, Stores().objects.Get(Bucket(), key));
    Stores().objects.Put(Bucket(), key, "no zip");
    MoveToNewDevice(previousKey);
    SignIn();
    EXPECT_THAT(GameInMemory(), EndsWith("3 hearts, 1 rooms"));
    EXPECT_EQ(GameOnDisk(), GameInMemory());
}

TEST_F(Slots, ArchiveOfTheWrongSizeIsAFailedFetchAndEndsInAFreshStart) {
    // The download and the listing disagree when the object changes between the two.
    const std::string key = Slot()->S3KeyName;
    MoveToNewDevice();
    StartSignIn();
    std::string padding;
    // Makes the object one byte longer at each frame until the target can be tapped, so that a
    // listed size does not fit the download. The limit of 600 frames ends the wait if the popup
    // does not come.
    const auto keepChanging = [&](const char* target) {
        for (int frame = 0; frame < 600 && !Game().CanTap(target); ++frame) {
            Stores().objects.Put(Bucket(), key, padding += "x");
            Game().Step();
        }
    };
    // Three failed fetches are answered with a retry. After the fourth the game offers to start
    // over.
    for (int fetch = 1; fetch < 4; ++fetch) {
        keepChanging("okButton");
        Answer("general.error_network");
    }
    keepChanging("\"Start over\"");
    Game().Tap("\"Start over\"");
    Answer("general.start_over_caution");
    Answer("error.start_over_progress");

    ASSERT_TRUE(Game().RunUntil([&] { return signedIn; }));
    EXPECT_EQ(Stored("User", userId, "Hourglass").AsInt(), 130);
    EXPECT_FALSE(Manager::HasPlayData());
}

TEST_F(Slots, SaveFilesFromBeforeTheChoiceOfALocationAreKept) {
    const std::string live = GameInMemory();
    // Without the remembered location the sign-in has to ask, although this device still holds the
    // save files.
    Platform::StoredSettings::DeleteKey("prefs.storage_location_" + userId);
    StartSignIn();
    Answer("save.new_load_internal_ok");
    EXPECT_TRUE(signedIn);
    EXPECT_EQ(GameInMemory(), live);
}

TEST_F(Slots, AccountDeletionTakesOnlyThisUsersData) {
    // This user's id is the beginning of the neighbour's. A deletion by a prefix without the
    // closing slash would take both.
    const std::string neighbour = "save-data/" + userId + "2/1-1.zip";
    Stores().objects.Put(Bucket(), neighbour, "theirs");
    Player().DeleteAccountAndData();
    Game().Run("wait scene Login");

    // The entry that remains has the size of "theirs", 6 bytes.
    EXPECT_EQ(Stores().objects.List(Bucket(), "save-data/"),
              (std::vector<Platform::Cloud::ObjectEntry>{{neighbour, 6}}));
    EXPECT_FALSE(Stores().documents.Get("User", userId) || Stores().documents.Get("SaveState", userId + "_1"));
    EXPECT_EQ(GameOnDisk(), "no game");
}

// The backups that the backup slot's record no longer names go once for each player. A listing that fails cleans
// nothing: the player asks again or gives up the sign-in. A delete that fails lets the sign-in go on.
TEST_F(Slots, OldBackupsGoOnceAndOnlyAfterAListing) {
    // The record names the backup with time 200. The one with time 100 is outdated, and the third
    // has no time in its key.
    const std::string prefix = Player().BuildUserS3Prefix();
    const std::string named = prefix + "21-200.zip", old = prefix + "21-100.zip", older = prefix + "21.zip";
    const auto backups = [&] {
        std::vector<std::string> keys;
        for (const auto& entry : Stores().objects.List(Bucket(), prefix))
            if (entry.Key.starts_with(prefix + "21")) keys.push_back(entry.Key);
        return keys;
    };
    Player().BackupSaveState = std::make_shared<Save::SaveState>();
    Player().BackupSaveState->S3KeyName = named;
    bool done = false;
    const auto clean = [&](const char* fault) {
        // The three archives are put back and the flag is cleared at each run, so that no run
        // depends on what the one before it deleted.
        for (const auto& key : {named, old, older}) Stores().objects.Put(Bucket(), key, "zip");
        Player().User->WereBackupsCleaned = false;
        done = false;
        if (*fault) Game().Run(fault);
        Player().DeleteBackupS3Objects([&] { done = true; });
    };

    // The first request is the listing. It fails and is cancelled, so the sign-in does not go on,
    // nothing is deleted, and the flag stays unset for another attempt.
    clean("fail objects drop 1");
    Answer("general.error_network", "cancelButton");
    Game().Advance(1);
    EXPECT_FALSE(done || OverlayShows() || Player().User->WereBackupsCleaned);
    EXPECT_EQ(backups().size(), 3u);

    clean("fail objects drop 1");
    Answer("general.error_network");
    EXPECT_TRUE(Game().RunUntil([&] { return done; }));
    EXPECT_TRUE(Player().User->WereBackupsCleaned);
    // After the repeated listing the outdated backup is gone. The one without a time in its key
    // stays, though the record does not name it.
    EXPECT_THAT(backups(), testing::UnorderedElementsAre(named, older));

    clean("");
    // The fault is set after the start, so that it meets the delete and not the listing. The three
    // archives stay, and the callback still runs.
    Game().Run("fail objects drop 1");
    EXPECT_TRUE(Game().RunUntil([&] { return done; }));
    EXPECT_EQ(backups().size(), 3u);

    done = false;
    Player().DeleteBackupS3Objects([&] { done = true; });
    // The flag is set by now, so the callback runs within the call, before a frame has passed.
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace Nimbra::Cloud
