#include "bench/running_game.h"

#include "drive/scratch_folder.h"

namespace Nimbra::Bench {

Drive::Driver& RunningGame() {
    static const Drive::ScratchFolder scratch;
    // Never destroyed: Qt cannot be shut down from a static destructor.
    static Drive::Driver* const game = [] {
        Drive::Driver::Options options;
        options.dataDir = scratch.Path() / "device";
        options.servicesDir = scratch.Path() / "services";
        options.firstScene = "TestEmpty";
        return new Drive::Driver(options);
    }();
    return *game;
}

}  // namespace Nimbra::Bench
