#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>

#include "foundation/localization/translation.h"
#include "platform/files.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "whole_game/sweep.h"

extern char** environ;

namespace Nimbra::Testing {
namespace {

namespace Files = Platform::Files;
namespace fs = std::filesystem;

const std::string kOpenChat =
    "tap chatroomButton\ntap day_1/startButton\ntap room_2/bubbleButton\nwait scene Dialogue\n";

/// Every file and folder of the device, with its size and the time of its last change: what a second game must leave
/// as it found it.
std::vector<std::string> Contents(const fs::path& device) {
    std::vector<std::string> found;
    std::error_code code;
    for (fs::recursive_directory_iterator entry(device, code), end; !code && entry != end; entry.increment(code)) {
        const auto status = entry->symlink_status(code);
        const auto changed = fs::last_write_time(entry->path(), code).time_since_epoch().count();
        found.push_back(fmt::format("{} {} {}", entry->path().string(),
                                    entry->is_regular_file(code) ? entry->file_size(code) : 0,
                                    status.type() == fs::file_type::directory ? 0 : changed));
    }
    std::ranges::sort(found);
    return found;
}

/// What a second game started on the device said, and whether it ended with a failure.
struct SecondStart {
    int status = -1;
    std::string told;
    bool touched = true;
};

/// Starts the journey tool, a process of its own, on the same device and services, and waits for it to end. By default
/// the journey comes back to the main menu.
SecondStart StartAnotherGame(const fs::path& device, const fs::path& services, const fs::path& scratch,
                             const std::string& journeyText = "include steps/come-back.journey\nadvance 2s\n") {
    const fs::path journey = scratch / "second.journey", told = scratch / "second.txt";
    Files::Write(journey, journeyText);
    const auto before = Contents(device);
    const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "nimbra-drive").string();
    std::vector<std::string> words{program,          "--data-dir",      device.string(),
                                   "--services-dir", services.string(), journey.string()};
    std::vector<char*> arguments;
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    SecondStart start;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0) {
        waitpid(child, &start.status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    start.told = Files::Read(told).value_or("");
    start.touched = Contents(device) != before;
    return start;
}

std::string DescribeGame() {
    const auto& player = *Cloud::Manager::Player;
    std::string game = fmt::format("{} hearts, seen", player.Heart->GetAllGoodHeart());
    for (const auto& record : player.Scripts) {
        if (record->Seen)
            game += Platform::Text::Format(" {0}/{1}", std::string(record->Name), std::string(record->Section));
    }
    return game;
}

/// What the player finds on coming back `minutes` after the usual time, having made one more commit first or not.
std::string ComeBack(const Installation& installation, int minutes, bool commitsOneMore) {
    const auto outcome = installation.Run(minutes, [&](Drive::Driver& game) {
        game.Include("steps/come-back.journey");
        if (commitsOneMore) CommitOneMore(game);
        game.Advance(2);
        return DescribeGame();
    });
    EXPECT_TRUE(outcome.returned) << outcome.text;
    return outcome.text;
}

// A second game started on a data folder that a game holds, while that game is inside a commit, is refused and
// touches nothing there; the first game's commit holds through a restart, one more commit and another start.
TEST(OneGame, ASecondGameOnAFolderInUseIsRefusedAndTheFirstsCommitHolds) {
    const Installation installation;
    const fs::path scratch = installation.Device().parent_path();
    const auto first = installation.Run(0, [&](Drive::Driver& game) {
        game.Include("steps/new-player.journey");
        game.Run(kOpenChat + "play");
        // The chat's end writes its set beside the copy folder: the second game starts at its first file.
        std::atomic<bool> started = false;
        SecondStart second;
        Files::SetWriteHook([&](const Files::Path& file) {
            if (file.parent_path().string().ends_with("-copy-next") && !started.exchange(true))
                second = StartAnotherGame(installation.Device(), scratch / "services", scratch);
            return Files::Error::None;
        });
        game.Run("play out\nwait scene ChatroomList\nadvance 2s\nexpect no popup/okButton");
        Files::SetWriteHook(nullptr);
        if (!started) return std::string("the chat's end wrote no set");
        if (!WIFEXITED(second.status) || WEXITSTATUS(second.status) == 0)
            return "the second game was not refused: " + second.told;
        if (second.told.find("already running") == std::string::npos) return "the second game said: " + second.told;
        if (second.touched) return std::string("the second game changed the folder");
        return "shown " + DescribeGame();
    });
    ASSERT_TRUE(first.returned) << first.text;
    ASSERT_THAT(first.text, testing::StartsWith("shown "));
    const std::string shown = first.text.substr(6);
    EXPECT_THAT(shown, testing::HasSubstr("fd/2"));

    EXPECT_EQ(ComeBack(installation, 10, false), shown);
    EXPECT_EQ(ComeBack(installation, 20, true), shown);
    EXPECT_EQ(ComeBack(installation, 30, false), shown);
}

std::string FirstLineOf(const char* key) {
    const std::string text = Localization::Translation::Get(key);
    return text.substr(0, text.find('\n'));
}

// A backup restored under a running game: its data folder moved aside and a copy put in its place. A second game
// starts on the path and plays the first chat there; the first game, at the end of the same chat, writes into neither
// folder and says why, however often the player tries again. The second game's chat holds through a start, one more
// commit and another start.
TEST(OneGame, AFolderReplacedUnderARunningGameTakesNoneOfItsWrites) {
    const Installation installation;
    const fs::path device = installation.Device(), scratch = device.parent_path(), aside = scratch / "device-aside";
    const auto first = installation.Run(0, [&](Drive::Driver& game) {
        game.Include("steps/new-player.journey");
        game.Run(kOpenChat + "play");
        fs::rename(device, aside);
        fs::copy(aside, device, fs::copy_options::recursive);
        const SecondStart second =
            StartAnotherGame(device, scratch / "services", scratch,
                             "include steps/come-back.journey\n" + kOpenChat + "play out\nwait scene ChatroomList\n");
        if (!WIFEXITED(second.status) || WEXITSTATUS(second.status) != 0)
            return "the second game did not play: " + second.told;
        const auto there = Contents(device), movedAside = Contents(aside);
        const std::string told = FirstLineOf("general.save_folder_replaced");
        game.Run("tap finishButton\ntap exitButton\nwait \"" + told +
                 "\"\ntap retryPopup/okButton\nadvance 2s\nwait \"" + told + "\"");
        if (Contents(device) != there) return std::string("the first game wrote into the folder put in its place");
        if (Contents(aside) != movedAside) return std::string("the first game wrote into the folder moved aside");
        return std::string("told");
    });
    ASSERT_TRUE(first.returned) << first.text;
    ASSERT_EQ(first.text, "told");

    const std::string shown = ComeBack(installation, 10, false);
    EXPECT_THAT(shown, testing::HasSubstr("fd/2"));
    EXPECT_EQ(ComeBack(installation, 20, true), shown);
    EXPECT_EQ(ComeBack(installation, 30, false), shown);
}

// A start whose data folder cannot be opened, here because a file stands in its place, could not know of another game
// on it: it is refused, says why, and touches nothing.
TEST(OneGame, AStartWhoseFolderCannotBeOpenedIsRefusedAndSaysWhy) {
    const Installation installation;
    const fs::path scratch = installation.Device().parent_path(), file = scratch / "not-a-folder";
    ASSERT_TRUE(Files::Write(file, "a file"));
    const SecondStart start = StartAnotherGame(file, scratch / "services", scratch, "advance 1s\n");
    EXPECT_TRUE(WIFEXITED(start.status) && WEXITSTATUS(start.status) != 0) << start.told;
    EXPECT_THAT(start.told, testing::HasSubstr("cannot be opened"));
    EXPECT_THAT(start.told, testing::HasSubstr(file.string()));
    EXPECT_EQ(Files::Read(file), "a file");
}

// What writes cut off by a kill leave goes at the next start, wherever the game writes: unfinished files below each
// storage root, a slot archive downloaded and never unpacked, under its old name or the account's, and the folder of an
// archive's check.
TEST(OneGame, AStartRemovesWhatWritesCutOffLeft) {
    const Installation installation;
    ASSERT_TRUE(PlayNewPlayer(installation));
    const fs::path device = installation.Device(), persistent = device / "internal/persistent";
    std::string user;
    for (const auto& folder : Files::ListFolders(persistent)) {
        if (const std::string name = folder.filename().string(); name.ends_with("-save")) user = name.substr(0, 20);
    }
    ASSERT_FALSE(user.empty());
    const std::vector<fs::path> leftovers{device / "files/.1-1.unfinished",
                                          device / "files/asset-bundles/Text/.1-2.unfinished",
                                          device / "internal/.1-3.unfinished",
                                          device / "cache/.1-4.unfinished",
                                          device / "internal/temp.zip",
                                          device / "internal/temp" / (user + "-download.zip"),
                                          persistent / (user + "-zip-check/heart.bin")};
    for (const auto& file : leftovers) ASSERT_TRUE(Files::Write(file, "cut off"));
    const auto again = installation.Run(10, [](Drive::Driver& game) {
        game.Include("steps/come-back.journey");
        return std::string();
    });
    ASSERT_TRUE(again.returned) << again.text;
    for (const auto& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(persistent / (user + "-zip-check")));
    EXPECT_TRUE(Files::Exists(persistent / (user + "-save/heart.bin")));
}

}  // namespace
}  // namespace Nimbra::Testing
