#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/files.h"
#include "played_game.h"
#include "progress/storage/persistent/flusher.h"

namespace Nimbra::Cloud {
namespace {

namespace Files = Platform::Files;
using Storage::Persistent::Flusher;
using testing::ElementsAreArray;

/// The writes and flushes of the save folder's and the copy's sets, in their order, with the swaps that put a set in a
/// folder's place where the next of them finds it: "write save+/heart.bin", "flush copy", "swap save", "flush ."
/// ("save+" is the folder beside the save folder that the next set is written in, "." the folder that holds them).
class DiskSteps {
public:
    DiskSteps() : save(Storage::Persistent::Arbiter::BuildSavePath()), root(Files::Path(save).parent_path()) {
        for (const bool copy : {false, true}) shown[copy] = Manifest(copy);
    }

    void Record(const char* verb, const Files::Path& path) {
        if (!path.string().starts_with(root.string())) return;
        const std::lock_guard lock(mutex);
        NoteSwaps();
        steps.push_back(std::string(verb) + " " + Short(path));
    }

    /// The steps so far, with a swap or a removal since the last; and forgets them.
    std::vector<std::string> Take() {
        const std::lock_guard lock(mutex);
        NoteSwaps();
        return std::exchange(steps, {});
    }

private:
    std::optional<std::string> Manifest(bool copy) const {
        return Files::Read(Storage::Persistent::Arbiter::BuildSavePath("manifest.txt", false, copy));
    }

    void NoteSwaps() {
        for (const bool copy : {false, true}) {
            const auto manifest = Manifest(copy);
            if (manifest == shown[copy]) continue;
            steps.push_back((manifest ? "swap " : "gone ") + std::string(copy ? "copy" : "save"));
            shown[copy] = manifest;
        }
    }

    std::string Short(const Files::Path& path) const {
        if (path == root) return ".";
        std::string shortened = path.lexically_relative(root).string();
        const std::string name = Files::Path(save).filename().string();
        for (const auto& [from, to] : {std::pair{name + "-copy-next", "copy+"}, std::pair{name + "-copy", "copy"},
                                       std::pair{name + "-next", "save+"}, std::pair{name, "save"}}) {
            if (shortened.starts_with(from)) return to + shortened.substr(from.size());
        }
        return shortened;
    }

    const std::string save;
    const Files::Path root;
    std::mutex mutex;
    std::vector<std::string> steps;
    std::optional<std::string> shown[2];
};

class FlushOrder : public Testing::PlayedGame {
protected:
    void SetUp() override {
        SignIn();
        PlayNextRoom(1);
        Flusher::Wait();
        disk.emplace();
        Files::SetWriteHook([this](const Files::Path& file) {
            disk->Record("write", file);
            return Files::Error::None;
        });
        Files::SetFlushHook([this](const Files::Path& path) {
            // Off the frame, each flush comes late, as on a slow disk, so that whatever does not wait for it goes
            // first.
            if (std::this_thread::get_id() != frameThread) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            disk->Record("flush", path);
            return failsOffTheFrame && std::this_thread::get_id() != frameThread ? Files::Error::Other
                                                                                 : Files::Error::None;
        });
    }

    void TearDown() override {
        Files::SetWriteHook(nullptr);
        Files::SetFlushHook(nullptr);
        PlayedGame::TearDown();
    }

    /// Adds a heart, and commits the heart file to the copy and then to the save folder.
    void CommitAHeart() {
        ++Player().Heart->Pellaro;
        Await([](const auto& done) { Player().Store({Storage::Persistent::SaveFile::Heart}, done); });
    }

    /// Made once the player has signed in, and so has a save folder.
    std::optional<DiskSteps> disk;
    const std::thread::id frameThread = std::this_thread::get_id();
    bool failsOffTheFrame = false;
};

/// The copy's commit of one changed file: written beside it, flushed, swapped in, and the swap flushed.
const std::vector<std::string> kCopysCommit{"write copy+/heart.bin",
                                            "write copy+/manifest.txt",
                                            "flush copy+/heart.bin",
                                            "flush copy+/manifest.txt",
                                            "flush copy+",
                                            "swap copy",
                                            "flush ."};
/// The save folder's, when the copy holds the same set on the disk: swapped in at once, and flushed off the frame.
const std::vector<std::string> kSaveFoldersLater{"write save+/heart.bin",
                                                 "write save+/manifest.txt",
                                                 "swap save",
                                                 "flush save/heart.bin",
                                                 "flush save/manifest.txt",
                                                 "flush save",
                                                 "flush ."};

/// Every file of a set written beside a folder and flushed, as "copy+" or "save+", and the folder flushed.
std::vector<std::string> WholeSet(const std::string& beside) {
    std::vector<std::string> steps;
    for (const char* verb : {"write", "flush"}) {
        for (const char* file : {"text_message.bin", "phone_call.bin", "script.bin", "email.bin", "heart.bin",
                                 "save_state.bin", "manifest.txt"}) {
            steps.push_back(std::string(verb) + " " + beside + "/" + file);
        }
    }
    steps.push_back("flush " + beside);
    return steps;
}

template <class... Lists>
std::vector<std::string> Joined(const Lists&... lists) {
    std::vector<std::string> joined;
    (joined.insert(joined.end(), lists.begin(), lists.end()), ...);
    return joined;
}

TEST_F(FlushOrder, TheSaveFolderWaitsForItsFlushesOnlyWhileTheCopyHoldsItsSetOnTheDisk) {
    const struct {
        const char* name;
        std::function<void()> commit;
        std::vector<std::string> steps;
    } cases[]{
        {"copy holds the set", [this] { CommitAHeart(); }, Joined(kCopysCommit, kSaveFoldersLater)},
        // The save folder's set before waited for its flushes: the files kept from it are flushed with the new ones.
        {"copy differs",
         [] {
             ++Player().Heart->Pellaro;
             ASSERT_FALSE(SaveFiles::StoreInFolder({Storage::Persistent::SaveFile::Heart}, false));
         },
         {"write save+/heart.bin", "write save+/manifest.txt", "flush save+/heart.bin", "flush save+/manifest.txt",
          "flush save+/text_message.bin", "flush save+/phone_call.bin", "flush save+/script.bin",
          "flush save+/email.bin", "flush save+/save_state.bin", "flush save+", "swap save", "flush ."}},
        // Without a copy folder there is nothing to exchange: the set is renamed into place, and that is flushed too
        // before the save folder leans on it.
        {"copy missing",
         [this] {
             SaveFiles::RemoveCopyData();
             disk->Take();
             CommitAHeart();
         },
         Joined(WholeSet("copy+"), std::vector<std::string>{"swap copy", "flush ."}, kSaveFoldersLater)},
        // A slot save takes the copy away: the save folder's flushes are done first.
        {"copy discarded",
         [this] {
             CommitAHeart();
             SaveFiles::RemoveCopyData();
         },
         Joined(kCopysCommit, kSaveFoldersLater, std::vector<std::string>{"gone copy"})},
        // A start that finds the save folder behind brings it to the copy's set, which an earlier process wrote: its
        // swap may not be on the disk, so the save folder's set is flushed before its own swap.
        {"save folder behind at a start",
         [this] {
             ++Player().Heart->Pellaro;
             ASSERT_FALSE(SaveFiles::StoreInFolder({Storage::Persistent::SaveFile::Heart}, true));
             disk->Take();
             SignIn();
         },
         {"write save+/heart.bin", "write save+/manifest.txt", "flush save+/heart.bin", "flush save+/manifest.txt",
          "flush save+/text_message.bin", "flush save+/phone_call.bin", "flush save+/script.bin",
          "flush save+/email.bin", "flush save+/save_state.bin", "flush save+", "swap save", "flush ."}},
    };
    disk->Take();
    for (const auto& [name, commit, steps] : cases) {
        SCOPED_TRACE(name);
        commit();
        Flusher::Wait();
        EXPECT_THAT(disk->Take(), ElementsAreArray(steps));
    }
}

TEST_F(FlushOrder, AFailedFlushOffTheFrameIsLoggedAndTheNextCommitWritesAndFlushesTheSetAgain) {
    failsOffTheFrame = true;
    CommitAHeart();
    Flusher::Wait();
    failsOffTheFrame = false;
    const int faults = DeviceFaultsLogged();
    disk->Take();

    CommitAHeart();
    std::vector<std::string> saveFolders = WholeSet("save+");
    saveFolders.insert(saveFolders.end(), {"swap save", "flush ."});
    Flusher::Wait();
    EXPECT_THAT(disk->Take(), ElementsAreArray(Joined(kCopysCommit, saveFolders)));
    EXPECT_EQ(DeviceFaultsLogged(), faults + 1);
    EXPECT_THAT(RemoteLog(), testing::HasSubstr("The flush was refused"));
}

// The flushes still waiting when the game ends are done before the process is gone.
TEST_F(FlushOrder, TheGameEndsOnlyOnceTheFlushesOffTheFrameAreDone) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Files::SetFlushHook([this](const Files::Path& path) {
                if (std::this_thread::get_id() == frameThread) return Files::Error::None;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                std::fprintf(stderr, "flushed %s\n", path.filename().c_str());
                return Files::Error::None;
            });
            CommitAHeart();
            std::exit(0);
        },
        [](int) { return true; }, "flushed heart.bin\nflushed manifest.txt\nflushed [^\n]*-save\n");
}

}  // namespace
}  // namespace Nimbra::Cloud
