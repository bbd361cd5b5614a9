#pragma once

#include <memory>

namespace Nimbra::Chat::Command {

class Listing;
namespace Controller {
class General;
}

/// Decides each frame whether a controller's next lines may run, and runs them.
class Engine {
public:
    Engine(Controller::General* parentController, std::shared_ptr<Listing> commandList)
        : CommandList(std::move(commandList)), ParentController(parentController) {}

    void ExecuteCommandsWhenReady();
    bool CanRunCommands();
    /// How long `ExecuteCommandsWhenReady` has nothing to do, by what it asks now; 0 when it may have on the next
    /// frame. While the chat waits for the player it looks again now and then, because some of what lets it go on (a
    /// voice or a video that ends) comes without a frame.
    double SecondsUntilReady() const;
    void RunCommands();
    /// Holds the script and queues the controller's `ContentFinished`, once per listing.
    void ReportEnd();

    /// May be replaced by a command that it is running.
    std::shared_ptr<Listing> CommandList;
    Controller::General* ParentController;
};

}  // namespace Nimbra::Chat::Command
