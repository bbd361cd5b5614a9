/*
 * Damages the save files of a played installation and checks what the next start makes of them.
 * SetUp plays one history and notes what a returning player finds; the tests then change bytes in
 * copies of that installation and compare. Damage to a single file must go unnoticed, because the
 * save folder has a copy beside it. When both are hit, the player must be told and the damaged
 * files kept.
 */
#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/files.h"
#include "progress/cloud/manager.h"
#include "whole_game/sweep.h"

namespace Nimbra::Testing {
namespace {

namespace Files = Platform::Files;
using Path = std::filesystem::path;

const std::string kPlayFirstRoom = "tap chatroomButton\ntap day_1/startButton\ntap room_2/bubbleButton\nplay out\n";

/// The files of the save folder and of its copy: the six and their manifest.
std::vector<Path> SaveFiles(const Installation& installation) {
    std::vector<Path> files;
    for (const Path& file : Files::ListRecursive(installation.Device())) {
        const std::string folder = file.parent_path().filename().string();
        if (folder.ends_with("-save") || folder.ends_with("-save-copy")) files.push_back(file);
    }
    return files;
}

/// Flips one bit of the byte at `at`, as a failing disk might.
void ChangeByte(const Path& file, size_t at) {
    std::string bytes = *Files::Read(file);
    // The remainder keeps the position inside the file, which must therefore not be empty.
    // Flipping a bit always alters the byte: 0x41 becomes 0x51.
    bytes[at % bytes.size()] ^= 0x10;
    Files::Write(file, bytes);
}

/// What a returning player finds: the story's hearts and seen rooms, or the text of the popup in the way.
std::string ComeBack(const Installation& installation) {
    const auto outcome = installation.Run(30, [](Drive::Driver& game) {
        game.Run("tap startButton\nwait scene Login\ntap popup/okButton");
        // Looks once a second for up to a minute. The popup is checked before the scene, so a
        // start that reports damage ends here with "told" instead of failing at the taps below.
        for (int second = 0; second < 60; ++second, game.Advance(1)) {
            if (Platform::Object::Find("selectPopup")) return std::string("told");
            if (Platform::Scenes::ActiveName() == "ModeSelect") break;
        }
        game.Run("tap storyButton\nwait scene MainMenu");
        const auto& player = *Cloud::Manager::Player;
        std::string found = fmt::format("{} hearts, seen", player.Heart->GetAllGoodHeart());
        for (const auto& record : player.Scripts) {
            if (record->Seen) found += fmt::format(" {}/{}", std::string(record->Name), std::string(record->Section));
        }
        return found;
    });
    // This is not an ASSERT, as those return without a value and cannot stand in a function that
    // returns text.
    EXPECT_TRUE(outcome.returned) << outcome.text;
    return outcome.text;
}

class DamageSweep : public testing::Test {
protected:
    void SetUp() override {
        const auto history = original.Run(0, [](Drive::Driver& game) {
            game.Include("steps/new-player.journey");
            game.Run(kPlayFirstRoom);
            game.Advance(3);
            return "";
        });
        ASSERT_TRUE(history.returned) << history.text;
        // Coming back runs the game and may write to its files, so it is done on a copy and the
        // original stays as the history left it.
        before = ComeBack(Installation(original));
        // Makes sure that the history really played the room; otherwise the comparisons could hold
        // with nothing to lose.
        ASSERT_THAT(before, testing::HasSubstr(" fd/2"));
        // Seven files in each of two folders. A changed layout stops the tests here rather than
        // leaving files out of the sweep unnoticed.
        ASSERT_EQ(SaveFiles(original).size(), 14u);
    }

    Installation original;
    std::string before;
};

TEST_F(DamageSweep, OneChangedByteInAnyFileLosesNothing) {
    const int perFile = TriesEveryPoint() ? 12 : 3;
    int index = 0;
    for (const Path& file : SaveFiles(original)) {
        const size_t size = *Files::Size(file);
        for (int point = 0; point < perFile; ++point) {
            // The index also moves on for skipped points, so a point keeps its number whichever
            // ones are taken.
            if (!TakesPoint(index++)) continue;
            // The middle of each of perFile equal stretches: a file of 600 bytes with 3 points is
            // hit at 100, 300 and 500, always short of its end.
            const size_t at = (2 * point + 1) * size / (2 * perFile);
            SCOPED_TRACE(fmt::format("{} at {}", file.filename().string(), at));
            // A new copy for every point keeps the damage to one byte at a time.
            const Installation damaged(original);
            ChangeByte(damaged.Device() / file.lexically_relative(original.Device()), at);
            EXPECT_EQ(ComeBack(damaged), before);
        }
    }
}

TEST_F(DamageSweep, OneChangedByteInEveryFileIsToldAndTheFilesKept) {
    const Installation damaged(original);
    std::map<std::string, std::string> changed;
    for (const Path& file : SaveFiles(damaged)) {
        ChangeByte(file, *Files::Size(file) / 2);
        // Read after the change, since the damaged bytes are what must be kept.
        changed[file.parent_path().filename().string() + "/" + file.filename().string()] = *Files::Read(file);
    }
    // Until the player has chosen, each start asks again, and keeps the files once.
    EXPECT_EQ(ComeBack(damaged), "told");
    EXPECT_EQ(ComeBack(damaged), "told");

    std::map<std::string, std::string> kept;
    for (const Path& file : Files::ListRecursive(damaged.Device())) {
        std::string folder = file.parent_path().filename().string();
        if (folder.find("-damaged") == std::string::npos) continue;
        // Without the mark in its folder name, a kept file gets the same key as in `changed`.
        // Comparing the maps then covers names and contents, and finds missing files as well as
        // extra ones.
        kept[Platform::Text::Replace(folder, "-damaged", "") + "/" + file.filename().string()] = *Files::Read(file);
    }
    EXPECT_EQ(kept, changed);
}

}  // namespace
}  // namespace Nimbra::Testing
