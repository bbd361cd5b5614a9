#include "backends/qt/opengl_question.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "drive/scratch_folder.h"
#include "platform/folder_lock.h"
#include "support/game_test.h"

namespace Nimbra::Backends::Quick {
namespace {

class OpenGlQuestionTest : public Testing::GameTest {};

constexpr std::chrono::milliseconds kPatience{5000};

/// What a fresh start of this program answers, as the game asks it where a copy of the game cannot.
std::string FreshStartAnswer() {
    const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --nimbra-answer-opengl-renderer 3>&1 1>/dev/null 2>/dev/null </dev/null";
    FILE* answer = popen(command.c_str(), "r");
    std::string heard;
    for (int c = 0; answer && (c = std::fgetc(answer)) != EOF;) heard += static_cast<char>(c);
    if (answer) pclose(answer);
    return heard.substr(0, heard.find('\n'));
}

TEST(OpenGlQuestionAloneTest, IsAnsweredByACopyOfTheProcessAsAFreshStartAnswersIt) {
    // Nothing has started a thread yet, so the question goes to a copy of this process. Here, too, there may be no
    // desktop.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}), 1);
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> answer = AskOpenGlRenderer(kPatience);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
    ASSERT_TRUE(answer.has_value()) << "no answer within the bound";
    EXPECT_EQ(*answer, FreshStartAnswer());
    // The copy that answered is gone, reaped.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

/// Whether the process holds a descriptor of `folder`, once it has closed those above the answer's channel; nothing
/// where it ends before.
std::optional<bool> HoldsOnceSettled(pid_t process, const std::filesystem::path& folder) {
    const std::filesystem::path descriptors = "/proc/" + std::to_string(process) + "/fd";
    for (const auto until = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        std::error_code failed;
        std::vector<std::filesystem::path> open;
        for (std::filesystem::directory_iterator entry(descriptors, failed), end; !failed && entry != end;
             entry.increment(failed))
            open.push_back(entry->path());
        if (failed) return std::nullopt;
        if (std::ranges::any_of(open, [](const auto& entry) { return std::stoi(entry.filename().string()) > 3; }))
            continue;
        return std::ranges::any_of(
            open, [&](const auto& entry) { return std::filesystem::read_symlink(entry, failed) == folder; });
    }
    return std::nullopt;
}

// The copy of the game that answers is made without a new program, and lives on while it asks: it holds nothing of the
// game's but its answer's channel. A game started with its standard error closed gives its data folder's lock to no
// copy, so that the folder is free once the game has ended, however long the copy asks.
TEST(OpenGlQuestionAloneTest, TheCopyThatAnswersHoldsNoLockOfTheGame) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const Drive::ScratchFolder scratch;
    const std::filesystem::path folder = std::filesystem::canonical(scratch.Path()) / "data";
    const pid_t game = fork();
    if (game == 0) {
        close(STDERR_FILENO);
        const auto lock = Platform::FolderLock::Take(folder);
        if (!lock) _exit(1);
        StartAskingOpenGlRenderer();
        std::ifstream children("/proc/thread-self/children");
        pid_t asker = 0;
        if (!(children >> asker)) _exit(2);
        const auto holds = HoldsOnceSettled(asker, folder);
        _exit(holds.value_or(false) ? 3 : 0);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(OpenGlQuestionTest, IsAnsweredWithinItsBoundWhileTheGameRunsItsThreads) {
    // The game runs: its web server, its HTTP client and Qt have their threads. One more reads and writes the
    // environment through Qt without pause, holding Qt's lock on it nearly all the time, as any thread may.
    Game().Step();
    std::atomic<bool> done = false;
    std::atomic<int> writes = 0;
    std::thread busy([&] {
        const QByteArray value(64 << 10, 'x');
        while (!done) {
            qputenv("NIMBRA_BUSY_THREAD", value);
            ++writes;
        }
    });
    while (writes < 100) std::this_thread::yield();
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> answer = AskOpenGlRenderer(kPatience);
    const auto waited = std::chrono::steady_clock::now() - start;
    done = true;
    busy.join();
    EXPECT_TRUE(answer.has_value()) << "no answer within the bound";
    EXPECT_LT(waited, kPatience);
}

}  // namespace
}  // namespace Nimbra::Backends::Quick
