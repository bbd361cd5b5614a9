#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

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
    /// The text of `part` in each row of the list "scrollRect" around "scrollContent" that shows, by the row's place in
    /// the list, as the view stops every 37 units from its top to its end. It fails the test where the list holds more
    /// row objects than fill the view and two more, or where a place shows two texts on the way. The view is left at
    /// the top.
    std::map<float, std::string> RowsAlongTheList(std::string_view part);
    /// Starts the game from its splash as a new player, through the prologue to the main menu.
    void StartAsNewPlayer();

    GameTest();

    Drive::ScratchFolder scratch;
    Drive::Driver::Options options;

private:
    std::optional<Drive::Driver> driver;
};

}  // namespace Nimbra::Testing
