#pragma once

#include <map>
#include <memory>
#include <optional>

#include "script_engine/archive/lines.h"
#include "script_engine/chat/command/choices.h"
#include "script_engine/chat/command/depth_queue.h"

namespace Nimbra::Chat::Command {

namespace Controller {
class General;
}
namespace Foundation {
class BaseCommand;
}

/// Walks the lines of a section and hands out one step at a time: a single command, or a whole choice.
class Listing {
public:
    using Lines = Archive::Lines;

    explicit Listing(Lines mainQueue, bool calculateDepth = false,
                     const std::optional<Archive::BridgeCommands>& bridgeCommands = std::nullopt,
                     bool filterVnCommands = false);

    /// The queue now playing, or null. Valid until the next push or pop.
    DepthQueue* PeekCommandQueue();
    DepthQueue PopCommandQueueOff();
    /// Plays the lines of a chosen answer before the rest.
    void PushCommandQueueOn(Lines queue);
    bool HasCommands() const { return !QueueStack.empty(); }

    void PrepNextCommandSet(Controller::General& controller, DepthQueue& commandQueue);
    void ExecuteCommands(Controller::General& controller);

    /// The length of the next line, for the time it takes to type.
    int GetNextCommandTextCount();
    Lines GetVnCommandsByUid(std::string_view uid) const;

    static Lines MergeInBridgeCommands(const Lines& lines, const Archive::BridgeCommands& bridgeCommands);
    /// True for a line whose fields an appended text would spoil.
    static bool IsIgnoreBridgeCommand(std::string_view line);
    Lines FilterOutVnCommands(Lines lines);

    std::vector<DepthQueue> QueueStack;
    /// The controller has been told that this listing is over.
    bool EndReported = false;

private:
    std::shared_ptr<Foundation::Select> CollectAnswer(std::shared_ptr<Foundation::Select> answer,
                                                      const std::string& line);

    std::shared_ptr<Foundation::BaseCommand> single;
    Choices answers;
    /// What a heart block has released in this step.
    std::vector<std::shared_ptr<Foundation::BaseCommand>> additionalCommand;
    std::map<std::string, Lines, std::less<>> vnCommands;
};

}  // namespace Nimbra::Chat::Command
