/*
 * Starts the game at the first Game() call, once per process, and reads what the running game
 * shows and plays. The constructor only fills in options, so a test can change them until that
 * call hands them to the driver.
 */
#include "support/game_test.h"

#include <algorithm>

#include "platform/engine/audio_source.h"
#include "platform/engine/object.h"

namespace Nimbra::Testing {

GameTest::GameTest() {
    options.dataDir = scratch.Path() / "device";
    options.servicesDir = scratch.Path() / "services";
    options.firstScene = "TestEmpty";
}

void GameTest::StartAsNewPlayer() {
    // This has to precede Game(), which reads the options when it builds the driver.
    options.firstScene = "Splash";
    Game().Include("steps/new-player.journey");
}

Drive::Driver& GameTest::Game() {
    // The flag outlives the fixture, so a second test in the same process throws although its own
    // driver is still empty.
    static bool started = false;
    if (driver) return *driver;
    if (std::exchange(started, true))
        throw std::logic_error("One process runs one game test: use ctest or --gtest_filter");
    return driver.emplace(options);
}

int GameTest::Playing(const std::string& clip) {
    const auto players = Platform::Object::FindComponents<Platform::AudioSource>();
    return static_cast<int>(std::ranges::count_if(
        players, [&](const auto& player) { return player->IsPlaying() && player->Clip().Name() == clip; }));
}

std::map<float, std::string> GameTest::RowsAlongTheList(std::string_view part) {
    const auto view = Platform::Object::Find("scrollRect");
    const auto content = Platform::Object::Find("scrollContent");
    const auto objects = content.Children();
    if (!objects.empty()) EXPECT_LE(std::ssize(objects), view.Height() / objects.front().Height() + 3);
    std::map<float, std::string> shown;
    const float range = std::max(0.0f, content.Height() - view.Height());
    // Running 37 past the range adds a last stop, clamped to the end: a range of 100 stops at 0,
    // 37, 74 and 100. A range of 0 still gets one stop.
    for (float offset = 0; offset < range + 37; offset += 37) {
        view.Set("contentY", std::min(offset, range));
        Game().Step();
        for (const auto& row : content.Children()) {
            const float place = row.Get("y").AsFloat(), y = place - view.Get("contentY").AsFloat();
            if (!row.IsActiveSelf() || y + row.Height() <= 0 || y >= view.Height()) continue;
            const auto text = Game().TextOf(row.Child(part));
            // emplace keeps the first text seen at a place, so each later stop is compared with
            // it.
            const auto [at, isNew] = shown.emplace(place, text);
            EXPECT_EQ(at->second, text) << "a place that showed two rows";
        }
    }
    view.Set("contentY", 0);
    Game().Step();
    return shown;
}

void GameTest::TearDown() {
    if (driver && HasFailure()) fmt::print("{}", driver->Dump());
    driver.reset();
}

}  // namespace Nimbra::Testing
