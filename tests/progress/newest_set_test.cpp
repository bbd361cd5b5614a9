#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/clock.h"
#include "platform/files.h"
#include "played_game.h"
#include "progress/cloud/save/phone_call.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/storage/persistent/file_set.h"
#include "progress/storage/persistent/flusher.h"
#include "progress/storage/persistent/known_sets.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/archive/stem.h"

namespace Nimbra::Cloud {
namespace {

namespace Files = Platform::Files;
using Storage::Persistent::FileSet;
using Storage::Persistent::SaveFile;
using testing::ElementsAre;

class NewestSet : public Testing::PlayedGame {
protected:
    void SetUp() override {
        SignIn();
        PlayNextRoom(1);
    }

    static std::optional<std::string> Manifest(bool copy) {
        return Files::Read(SaveFiles::BuildSavePath("manifest.txt", false, copy));
    }

    /// The files written into the sets beside the two folders, as "copy+/heart.bin", in their order.
    std::vector<std::string> WrittenBy(const std::function<void()>& act) {
        const std::string save = SaveFiles::BuildSavePath();
        std::vector<std::string> written;
        Files::SetWriteHook([&](const Files::Path& file) {
            const std::string folder = file.parent_path().string();
            if (folder == save + "-next" || folder == save + "-copy-next") {
                written.push_back((folder.ends_with("-copy-next") ? "copy+/" : "save+/") + file.filename().string());
            }
            return Files::Error::None;
        });
        act();
        Files::SetWriteHook(nullptr);
        return written;
    }

    /// Gives the manifests of the save folder and of its copy these generations.
    static void SetGenerations(std::uint64_t save, std::uint64_t copy) {
        for (const bool inCopy : {false, true}) {
            std::string manifest = *Manifest(inCopy);
            const size_t line = manifest.find("generation ");
            ASSERT_NE(line, std::string::npos);
            manifest.replace(line, manifest.find('\n', line) + 1 - line,
                             "generation " + std::to_string(inCopy ? copy : save) + "\n");
            ASSERT_TRUE(Files::Write(SaveFiles::BuildSavePath("manifest.txt", false, inCopy), manifest));
        }
    }

    /// One more commit, of one file, and a start: the game is the one committed, and both folders hold its set.
    void CommitOneMoreAndStartAgain() {
        ++Player().Heart->Pellaro;
        Await([](const auto& done) { Player().Store({SaveFile::Heart}, done); });
        const std::string shown = GameInMemory();
        SignIn();
        EXPECT_EQ(GameInMemory(), shown);
        EXPECT_EQ(Manifest(false), Manifest(true));
    }

    /// The bytes that the calling thread has read so far, from files and from anything else.
    static std::int64_t BytesReadHere() {
        std::ifstream io("/proc/thread-self/io");
        std::string key;
        std::int64_t value = 0;
        while (io >> key >> value) {
            if (key == "rchar:") return value;
        }
        throw std::runtime_error("the system does not count what a thread reads");
    }
};

// A kill between the copy's swap and the save folder's leaves the copy newer. The start reads it; neither the next
// commit of one file nor the start after it may go back to the save folder's older files.
TEST_F(NewestSet, ASetThatOnlyTheCopyHoldsOutlastsOneMoreCommitAndAnotherStart) {
    for (const bool startsBetween : {false, true}) {
        SCOPED_TRACE(startsBetween ? "a start between" : "the same run");
        Player().Heart->Pellaro += 5;
        Player().Scripts.back()->Seen = !Player().Scripts.back()->Seen;
        ASSERT_FALSE(SaveFiles::StoreInFolder(FileSet::All(), true));
        const std::string shown = GameInMemory();
        const bool seen = Player().Scripts.back()->Seen;
        if (startsBetween) {
            SignIn();
            ASSERT_EQ(GameInMemory(), shown);
            // The start has brought the save folder to the copy's set already.
            EXPECT_EQ(Manifest(false), Manifest(true));
        }
        Await([](const auto& done) { Player().Store({SaveFile::PhoneCalls}, done); });
        SignIn();
        EXPECT_EQ(GameInMemory(), shown);
        EXPECT_EQ(Player().Scripts.back()->Seen, seen);
    }
}

// The generation stops at its largest and never wraps round to none: the sets past it keep it in their manifests,
// the save folder's set is on the disk before its commit returns, since one lost would leave an older set as new, and
// one more commit and another start still read what was saved.
TEST_F(NewestSet, TheGenerationIsHeldAtItsLargest) {
    using Storage::Persistent::KnownSets;
    using Storage::Persistent::SaveSet;
    const std::string largest = "generation " + std::to_string(SaveSet::kLargestGeneration) + "\n";
    Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
    for (const bool copy : {false, true}) {
        std::string manifest = *Manifest(copy);
        const size_t line = manifest.find("generation ");
        ASSERT_NE(line, std::string::npos);
        manifest.replace(line, manifest.find('\n', line) + 1 - line, copy ? largest : "generation 9\n");
        ASSERT_TRUE(Files::Write(SaveFiles::BuildSavePath("manifest.txt", false, copy), manifest));
    }
    for (const int commit : {1, 2}) {
        SCOPED_TRACE(commit);
        SignIn();
        Player().Heart->Pellaro += commit;
        Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
        const std::string saved = GameInMemory();
        EXPECT_TRUE(KnownSets::Of(SaveFiles::Folder(false)).flushed);
        for (const bool copy : {false, true}) EXPECT_THAT(Manifest(copy).value_or(""), testing::HasSubstr(largest));
        SignIn();
        EXPECT_EQ(GameInMemory(), saved);
    }
}

// A start's commits take the bytes that it read for the records that it left as they were, and serialize again those
// that it mended for play: a thread list with a gap is written without it, in both folders.
TEST_F(NewestSet, AStartsBytesStandForItsRecordsUntilAMendChangesThem) {
    const auto wholeSet = [&] { return WrittenBy([] { ASSERT_FALSE(SaveFiles::Store(FileSet::All())); }); };
    SignIn();
    EXPECT_THAT(wholeSet(), testing::IsEmpty());
    const auto threads = Player().TextMessages;
    Player().TextMessages.push_back(nullptr);
    ASSERT_FALSE(SaveFiles::Store(FileSet::All()));
    SignIn();
    EXPECT_EQ(Player().TextMessages.size(), threads.size());
    EXPECT_THAT(wholeSet(), ElementsAre("copy+/text_message.bin", "copy+/manifest.txt", "save+/text_message.bin",
                                        "save+/manifest.txt"));
    for (const bool copy : {false, true}) {
        const auto read = Storage::Persistent::SetFiles::kTextMessages.Read(SaveFiles::Folder(copy));
        ASSERT_TRUE(read);
        EXPECT_EQ(std::ranges::count(*read, nullptr), 0);
    }
}

// A commit that changes nothing, such as leaving the call history, leaves both folders as they are: no file, no flush,
// no swap. One that changes a file still writes it.
TEST_F(NewestSet, ACommitThatChangesNothingWritesNothing) {
    const std::string root = Files::Path(SaveFiles::BuildSavePath()).parent_path().string();
    Storage::Persistent::Flusher::Wait();
    int flushes = 0;
    Files::SetFlushHook([&](const Files::Path& path) {
        flushes += path.string().starts_with(root);
        return Files::Error::None;
    });
    const auto manifests = std::pair(Manifest(false), Manifest(true));
    const auto calls = [&] {
        return WrittenBy([this] { Await([](const auto& done) { Player().Store({SaveFile::PhoneCalls}, done); }); });
    };
    EXPECT_THAT(calls(), testing::IsEmpty());
    Storage::Persistent::Flusher::Wait();
    EXPECT_EQ(flushes, 0);
    EXPECT_EQ(std::pair(Manifest(false), Manifest(true)), manifests);
    EXPECT_FALSE(OverlayShows());

    Player().CallHistory.push_back(Save::PhoneCall::MakeMissedFor("fd", "2_3_y", "y", Platform::Clock::UtcNow()));
    EXPECT_THAT(calls(), ElementsAre("copy+/phone_call.bin", "copy+/manifest.txt", "save+/phone_call.bin",
                                     "save+/manifest.txt"));
    Storage::Persistent::Flusher::Wait();
    Files::SetFlushHook(nullptr);
    EXPECT_GT(flushes, 0);
    EXPECT_NE(Manifest(true), manifests.second);
}

// The read-back reads what the commit wrote, and a folder that differs from the set in any of it, or holds a file that
// the set lacks, is written in full at the next commit.
TEST_F(NewestSet, AReadBackCatchesAFolderThatDiffersFromWhatTheCommitWrote) {
    const std::string save = SaveFiles::BuildSavePath();
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[]{
        {"a written file", [&] { ASSERT_TRUE(Files::Write(save + "/heart.bin", "damaged")); }},
        {"the manifest", [&] { ASSERT_TRUE(Files::Write(save + "/manifest.txt", "damaged")); }},
        // A kept file that a read-back found sound, changed in place since, as a bad disk would.
        {"a kept file changed in place",
         [&] {
             std::this_thread::sleep_for(std::chrono::milliseconds(50));
             ASSERT_TRUE(SaveFiles::HoldsNewestSet(false));
             std::string bytes = *Files::Read(save + "/script.bin");
             bytes.back() ^= 0x01;
             std::fstream file(save + "/script.bin", std::ios::in | std::ios::out | std::ios::binary);
             file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
         }},
        {"a file that the set lacks", [&] { ASSERT_TRUE(Files::Write(save + "/email.bin", "stray")); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        ++Player().Heart->Pellaro;
        ASSERT_FALSE(SaveFiles::Store({SaveFile::Heart}));
        ASSERT_TRUE(SaveFiles::HoldsNewestSet(false));
        ++Player().Heart->Pellaro;
        // The set has no e-mails: the newest set is as a start that found none holds it.
        const bool lacksAFile = std::string_view(name) == "a file that the set lacks";
        if (lacksAFile) {
            auto newest = *Storage::Persistent::KnownSets::Newest();
            newest.erase("email.bin");
            Storage::Persistent::KnownSets::HoldNewest(newest);
            Player().Emails.clear();
        }
        ASSERT_FALSE(SaveFiles::Store({SaveFile::Heart}));
        if (lacksAFile) ASSERT_TRUE(SaveFiles::HoldsNewestSet(false));
        damage();
        EXPECT_TRUE(SaveFiles::HoldsNewestSet(true));
        EXPECT_FALSE(SaveFiles::HoldsNewestSet(false));
        ++Player().Heart->Pellaro;
        const auto written = WrittenBy([] { ASSERT_FALSE(SaveFiles::Store({SaveFile::Heart})); });
        EXPECT_EQ(std::ranges::count_if(written, [](const auto& file) { return file.starts_with("save+/"); }),
                  lacksAFile ? 6 : 7);
        EXPECT_TRUE(SaveFiles::HoldsNewestSet(false));
    }
}

// A file changed behind the game's back within a tick of its file system's clock keeps its size and its time: the
// read-back reads it all the same, and the next commit writes the folder in full. On a file system of whole seconds
// that tick is a second or two; on one of finer times it is a few milliseconds.
TEST_F(NewestSet, AReadBackReadsAFileChangedWithinATickOfItsClock) {
    const std::string heart = SaveFiles::BuildSavePath("heart.bin");
    const struct {
        const char* name;
        bool wholeSeconds;
    } clocks[]{{"a clock of whole seconds", true}, {"a finer clock", false}};
    for (const auto& [name, wholeSeconds] : clocks) {
        SCOPED_TRACE(name);
        ++Player().Heart->Pellaro;
        ASSERT_FALSE(SaveFiles::Store({SaveFile::Heart}));
        // The time that the write gave, as that file system keeps it.
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        if (wholeSeconds) now.tv_nsec = 0;
        const timespec times[2]{now, now};
        ASSERT_EQ(utimensat(AT_FDCWD, heart.c_str(), times, 0), 0);
        ASSERT_TRUE(SaveFiles::HoldsNewestSet(false));
        std::string bytes = *Files::Read(heart);
        bytes.back() ^= 0x01;
        {
            std::fstream file(heart, std::ios::in | std::ios::out | std::ios::binary);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        ASSERT_EQ(utimensat(AT_FDCWD, heart.c_str(), times, 0), 0);
        EXPECT_FALSE(SaveFiles::HoldsNewestSet(false));
        ++Player().Heart->Pellaro;
        const auto written = WrittenBy([] { ASSERT_FALSE(SaveFiles::Store({SaveFile::Heart})); });
        EXPECT_EQ(std::ranges::count_if(written, [](const auto& file) { return file.starts_with("save+/"); }), 7);
        EXPECT_TRUE(SaveFiles::HoldsNewestSet(false));
    }
    CommitOneMoreAndStartAgain();
}

// A start's check reads every file of both folders; what it found there stands for the read-back, so that the first
// commit after a start reads back no more than a later one: what it wrote.
TEST_F(NewestSet, TheFirstCommitAfterAStartReadsBackNoMoreThanALaterOne) {
    const auto readBack = [&] {
        // Older than a tick of the file system's clock, as the files that a start finds are.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++Player().Heart->Pellaro;
        EXPECT_FALSE(SaveFiles::Store({SaveFile::Heart}));
        const std::int64_t before = BytesReadHere();
        EXPECT_TRUE(SaveFiles::HoldsNewestSet(true));
        EXPECT_TRUE(SaveFiles::HoldsNewestSet(false));
        return BytesReadHere() - before;
    };
    readBack();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    SignIn();
    const std::int64_t first = readBack(), later = readBack();
    EXPECT_GT(later, 0);
    EXPECT_LE(first, later);
}

// Two folders of the same files under different generations do not hold one set: a start brings the older to the
// newer's generation, and the commits after it count above that.
TEST_F(NewestSet, AFolderOfTheSameFilesUnderAnOlderGenerationIsBroughtToTheNewest) {
    SetGenerations(3, 9);
    SignIn();
    EXPECT_EQ(Manifest(false), Manifest(true));
    EXPECT_THAT(Manifest(false).value_or(""), testing::HasSubstr("generation 9\n"));
    ++Player().Heart->Pellaro;
    Await([](const auto& done) { Player().Store({SaveFile::Heart}, done); });
    const std::string shown = GameInMemory();
    SignIn();
    EXPECT_EQ(GameInMemory(), shown);
    for (const bool copy : {false, true})
        EXPECT_THAT(Manifest(copy).value_or(""), testing::HasSubstr("generation 10\n")) << copy;
}

// A swap that was made but whose flush failed reports the commit as failed; the folder holds the new set all the same,
// and is checked again before the next commit keeps any of its files.
TEST_F(NewestSet, AFolderWhoseSwapWasNotFlushedIsCheckedAgain) {
    const std::string root = Files::Path(SaveFiles::BuildSavePath()).parent_path().string();
    Storage::Persistent::Flusher::Wait();
    bool failed = false;
    Files::SetFlushHook([&](const Files::Path& path) {
        if (path != Files::Path(root) || failed) return Files::Error::None;
        failed = true;
        return Files::Error::Other;
    });
    ++Player().Heart->Pellaro;
    EXPECT_TRUE(SaveFiles::Store({SaveFile::Heart}));
    Files::SetFlushHook(nullptr);
    ASSERT_TRUE(failed);

    Player().CurrentSaveState->PurchasedDays += 1;
    Await([](const auto& done) { Player().Store({SaveFile::SaveState}, done); });
    EXPECT_FALSE(OverlayShows());
    const int faults = DeviceFaultsLogged();
    const auto days = Player().CurrentSaveState->PurchasedDays;
    SignIn();
    EXPECT_EQ(DeviceFaultsLogged(), faults);
    EXPECT_EQ(Player().CurrentSaveState->PurchasedDays, days);
    EXPECT_EQ(Manifest(false), Manifest(true));
}

// A text's thread counts its hearts as given: the thread and the hearts are written in one set, or neither is.
TEST_F(NewestSet, ATextsAnswerAndItsHeartsAreOneSet) {
    using Texts = SubManager::TextMessageScriptSystem;
    using Pending = Storage::Temporary::Arbiter;
    const auto thread = PlayARoomThatReleasesAThread();
    Jump(1);
    Pending::AddSelect("tm_00002");
    Pending::AddHeart("tm_00002", "y", 2);
    const auto written =
        WrittenBy([&] { Await([&](const auto& done) { Texts::SaveTextScriptData(thread, true, done); }); });
    EXPECT_THAT(written, ElementsAre("copy+/text_message.bin", "copy+/heart.bin", "copy+/manifest.txt",
                                     "save+/text_message.bin", "save+/heart.bin", "save+/manifest.txt"));
}

// A write that fails is never reported as saved: without a fail handler, the player is offered a retry, and the retry
// commits both files.
TEST_F(NewestSet, AFailedWriteOfTheCopyOffersARetryAndNotSuccess) {
    const std::string copy = SaveFiles::BuildCopyPath();
    bool stored = false;
    Files::SetWriteHook([&](const Files::Path& file) {
        return file.string().starts_with(copy) ? Files::Error::DiskFull : Files::Error::None;
    });
    Player().CurrentSaveState->PurchasedDays += 1;
    Player().Store({SaveFile::SaveState, SaveFile::Scripts}, [&] { stored = true; });
    WaitFor("general.save_failed_full");
    EXPECT_FALSE(stored);
    Files::SetWriteHook(nullptr);
    Game().Tap("okButton");
    ASSERT_TRUE(Game().RunUntil([&] { return stored; }));
    EXPECT_EQ(OnDisk(Storage::Persistent::SetFiles::kSaveState)->PurchasedDays,
              Player().CurrentSaveState->PurchasedDays);
    EXPECT_EQ(Manifest(false), Manifest(true));
}

// A commit of the whole set, as a chat's end makes, that fails at any of its writes or of the flushes that it waits for
// tells a full storage apart from any other failure: the one asks for room, the other for another try, and neither is
// taken for a save. Once the storage takes writes again the retry commits, and one more commit and a start find it.
TEST_F(NewestSet, AFullStorageIsToldApartFromAnyOtherFailure) {
    const std::string root = Files::Path(SaveFiles::BuildSavePath()).parent_path().string();
    const auto onFrame = std::this_thread::get_id();
    int points = 0;
    std::optional<std::pair<int, Files::Error>> failing;
    const auto at = [&](const Files::Path& path) {
        if (!path.string().starts_with(root) || std::this_thread::get_id() != onFrame) return Files::Error::None;
        const int point = points++;
        return failing && failing->first == point ? failing->second : Files::Error::None;
    };
    Files::SetWriteHook(at);
    Files::SetFlushHook(at);
    ++Player().Heart->Pellaro;
    Await([](const auto& done) { Player().StoreCurrentSaveState(done); });
    const int count = points;
    ASSERT_GE(count, 8);
    const auto firstLine = [](const char* key) {
        const std::string text = Localization::Translation::Get(key);
        return text.substr(0, text.find('\n'));
    };
    for (int point = 0; point < count; ++point) {
        for (const bool full : {true, false}) {
            SCOPED_TRACE(fmt::format("{} at point {}", full ? "full" : "broken", point));
            points = 0;
            failing = {point, full ? Files::Error::DiskFull : Files::Error::Other};
            ++Player().Heart->Pellaro;
            bool stored = false;
            Player().Store(FileSet::All(), [&] { stored = true; });
            WaitFor(full ? "general.save_failed_full" : "general.save_failed");
            Game().Run("expect no \"" + firstLine(full ? "general.save_failed" : "general.save_failed_full") + "\"");
            EXPECT_FALSE(stored);
            failing.reset();
            Game().Tap("okButton");
            ASSERT_TRUE(Game().RunUntil([&] { return stored; }));
        }
    }
    Files::SetWriteHook(nullptr);
    Files::SetFlushHook(nullptr);
    const std::string saved = GameInMemory();
    SignIn();
    EXPECT_EQ(GameInMemory(), saved);
    CommitOneMoreAndStartAgain();
}

// What a kill leaves behind goes at the next start: a slot archive never sent, and the unfinished files of writes.
TEST_F(NewestSet, AStartRemovesWhatWritesCutOffLeftBehind) {
    const std::string save = SaveFiles::BuildSavePath(), root = Files::Path(save).parent_path().string();
    const std::vector<std::string> leftovers{SaveFiles::BuildCopyPath() + ".zip", root + "/.4000001-7.unfinished",
                                             save + "/.4000001-8.unfinished"};
    for (const auto& path : leftovers) ASSERT_TRUE(Files::Write(path, std::string(48, 'x')));
    // A folder taken away by a deletion that a kill cut short.
    const std::string trash = SaveFiles::BuildCopyPath() + "-trash";
    ASSERT_TRUE(Files::Write(trash + "/heart.bin", std::string(48, 'x')));
    SignIn();
    for (const auto& path : leftovers) EXPECT_FALSE(Files::Exists(path)) << path;
    EXPECT_FALSE(Files::FolderExists(trash));
    EXPECT_EQ(Manifest(false), Manifest(true));
}

}  // namespace
}  // namespace Nimbra::Cloud
