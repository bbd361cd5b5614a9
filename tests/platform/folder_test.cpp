#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "drive/scratch_folder.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/random.h"

extern char** environ;

namespace Nimbra::Platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// Runs `body` in a child process and gives how it ended: its exit status, or -1 where a signal ended it.
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
    return entries;
}

// A folder's deletion killed at any of its steps leaves the folder whole or gone, never a part of it: on a file system
// in memory, which lists a folder newest first, and on a disk, which lists it in another order. What the kill left is
// an unfinished name, which a start's sweep takes away.
TEST(Folders, ADeletionKilledAtAnyStepLeavesTheFolderWholeOrGone) {
    const std::map<std::string, std::string> files{{"a.bin", "first"},           {"heart.bin", "hearts"},
                                                   {"manifest.txt", "sums"},     {"script.bin", "scripts"},
                                                   {"inner/deeper.bin", "deep"}, {"z.bin", "last"}};
    for (const fs::path& place : {fs::temp_directory_path(), fs::path("/var/tmp")}) {
        SCOPED_TRACE(place.string());
        const Drive::ScratchFolder scratch(place / ("nimbra-" + Random::NewGuid()));
        const fs::path set = scratch.Path() / "save";
        bool finished = false;
        for (int step = 0; !finished && step < 20; ++step) {
            SCOPED_TRACE(step);
            for (const auto& [name, bytes] : files) ASSERT_TRUE(Files::Write(set / name, bytes));
            const int ended = InChild([&] {
                int asked = 0;
                Files::SetRemoveHook([&](const fs::path&) {
                    if (asked++ == step) raise(SIGKILL);
                    return Files::Error::None;
                });
                return Files::DeleteFolder(set) ? 0 : 1;
            });
            finished = ended == 0;
            ASSERT_TRUE(finished || ended == -1) << ended;
            if (Files::FolderExists(set)) {
                EXPECT_FALSE(finished);
                for (const auto& [name, bytes] : files) EXPECT_EQ(Files::Read(set / name), bytes) << name;
            }
            Files::DeleteUnfinished(scratch.Path());
            EXPECT_EQ(Entries(scratch.Path()), Files::FolderExists(set) ? std::vector{set} : std::vector<fs::path>());
        }
        EXPECT_TRUE(finished);
    }
}

// A data folder that cannot be opened for reading cannot be locked, and a game without the lock would not know of
// another on the same folder: the lock is refused, with the reason.
TEST(FolderLock, AFolderThatCannotBeOpenedIsRefusedWithItsReason) {
    const Drive::ScratchFolder scratch;
    const fs::path file = scratch.Path() / "a-file", unreadable = scratch.Path() / "unreadable";
    ASSERT_TRUE(Files::Write(file, "in the folder's place"));
    ASSERT_TRUE(Files::CreateFolder(unreadable));
    fs::permissions(scratch.Path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(unreadable, fs::perms::owner_write | fs::perms::owner_exec);
    // The one who runs the tests may read any folder; the check runs as nobody, who owns the folder.
    constexpr uid_t kNobody = 65534;
    const bool asNobody = geteuid() == 0;
    if (asNobody) ASSERT_EQ(chown(unreadable.c_str(), kNobody, kNobody), 0);
    for (const fs::path& folder : {file, unreadable}) {
        SCOPED_TRACE(folder.string());
        const int refused = InChild([&] {
            if (asNobody && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return 3;
            std::string why;
            const auto lock = FolderLock::Take(folder, &why);
            if (lock) return 1;
            return why.find(folder.string()) == std::string::npos ? 2 : 0;
        });
        EXPECT_EQ(refused, 0);
    }
    fs::permissions(unreadable, fs::perms::owner_all);
}

// A game started with its standard error closed gets no lock on the number of standard error, where what it prints
// would go, and which a copy of it that answers a question inherits; a program that it starts holds no lock either.
TEST(FolderLock, NoProgramThatTheHolderStartsHoldsTheLock) {
    const Drive::ScratchFolder scratch;
    const fs::path folder = scratch.Path() / "data", started = scratch.Path() / "started";
    const int ended = InChild([&] {
        close(STDERR_FILENO);
        const auto lock = FolderLock::Take(folder);
        if (!lock) return 1;
        if (fcntl(STDERR_FILENO, F_GETFD) != -1) return 2;
        std::string program = "sleep", seconds = "30";
        char* arguments[] = {program.data(), seconds.data(), nullptr};
        pid_t sleeper = 0;
        if (posix_spawnp(&sleeper, "sleep", nullptr, nullptr, arguments, environ) != 0) return 3;
        return Files::Write(started, std::to_string(sleeper)) ? 0 : 4;
    });
    ASSERT_EQ(ended, 0);
    const pid_t sleeper = std::stoi(Files::Read(started).value_or("0"));
    ASSERT_GT(sleeper, 0);
    // The holder has ended; the program that it started lives on, and the folder is free.
    EXPECT_TRUE(FolderLock::Take(folder));
    kill(sleeper, SIGKILL);
}

// A held folder moved aside, with another put in its place, takes no more changes, and neither does the one put
// there: the holder is told that another stands there. Put back, it takes them again; once let go, the path does.
TEST(FolderLock, AFolderReplacedUnderItsHolderTakesNoChanges) {
    const Drive::ScratchFolder scratch;
    const fs::path folder = scratch.Path() / "data", aside = scratch.Path() / "aside";
    ASSERT_TRUE(Files::Write(folder / "files/save/heart.bin", "hearts"));
    std::optional<FolderLock> lock = FolderLock::Take(folder);
    ASSERT_TRUE(lock);
    ASSERT_TRUE(Files::Write(folder / "files/save/heart.bin", "more hearts"));

    fs::rename(folder, aside);
    fs::copy(aside, folder, fs::copy_options::recursive);
    const struct {
        const char* name;
        std::function<Files::Result()> change;
    } changes[]{
        {"a write", [&] { return Files::Write(folder / "files/save/heart.bin", "lost"); }},
        {"a new file", [&] { return Files::Write(folder / "files/new.bin", "lost"); }},
        {"a link", [&] { return Files::Link(folder / "files/save/heart.bin", folder / "files/linked.bin"); }},
        {"a move", [&] { return Files::Move(folder / "files/save", folder / "files/moved"); }},
        {"a swap", [&] { return Files::ReplaceFolder(folder / "files/save", folder / "files/other"); }},
        {"a deletion", [&] { return Files::Delete(folder / "files/save/heart.bin"); }},
        {"a folder's deletion", [&] { return Files::DeleteFolder(folder / "files/save"); }},
        {"a new folder", [&] { return Files::CreateFolder(folder / "files/more"); }},
    };
    for (const auto& [name, change] : changes) EXPECT_EQ(change().Kind, Files::Error::Replaced) << name;
    EXPECT_THAT(Files::ListRecursive(folder), ElementsAre(folder / "files/save/heart.bin"));
    EXPECT_EQ(Files::Read(folder / "files/save/heart.bin"), "more hearts");
    // Beside the held folder, changes go on.
    EXPECT_TRUE(Files::Write(scratch.Path() / "beside.bin", "fine"));

    fs::remove_all(folder);
    EXPECT_EQ(Files::Write(folder / "files/save/heart.bin", "lost").Kind, Files::Error::Replaced);
    EXPECT_FALSE(fs::exists(folder));
    fs::rename(aside, folder);
    EXPECT_TRUE(Files::Write(folder / "files/save/heart.bin", "back"));
    fs::rename(folder, aside);
    lock.reset();
    EXPECT_TRUE(Files::Write(folder / "files/save/heart.bin", "another game's"));
}

}  // namespace
}  // namespace Nimbra::Platform
