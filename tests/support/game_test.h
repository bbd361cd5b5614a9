#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/scratch_folder.h"

namespace Nimbra::Testing {

/// A test inside the real game: engine, QML and local services, offscreen and on the virtual clock, in a fresh data
/// folder. The game keeps process-wide state, so one process runs one such test; ctest sees to that.
class GameTest : public ::testing::Test {
protected:
    /// Starts the game at first use, with `options`. The first scene is an empty one unless a test names another.
    Drive::Driver& Game();
    void TearDown() override;
    /// How many sound players are playing that clip now.
    static int Playing(const std::string& clip);

    GameTest();

    Drive::ScratchFolder scratch;
    Drive::Driver::Options options;

private:
    std::optional<Drive::Driver> driver;
};

}  // namespace Nimbra::Testing
