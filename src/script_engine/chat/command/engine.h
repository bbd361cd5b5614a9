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
    void RunCommands();
    /// Holds the script and queues the controller's `ContentFinished`, once per listing.
    void ReportEnd();

    /// May be replaced by a command that it is running.
    std::shared_ptr<Listing> CommandList;
    Controller::General* ParentController;
};

}  // namespace Nimbra::Chat::Command
