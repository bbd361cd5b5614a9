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

Drive::Driver& GameTest::Game() {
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

void GameTest::TearDown() {
    if (driver && HasFailure()) fmt::print("{}", driver->Dump());
    driver.reset();
}

}  // namespace Nimbra::Testing
