/*
 * Paces a chat script and runs it. ExecuteCommandsWhenReady lets a cache go first, and otherwise
 * asks CanRunCommands before RunCommands takes the next set from the listing. A listing without a
 * queue ends in ReportEnd. The pacing state is kept in the controller's Config.
 */
#include "script_engine/chat/command/engine.h"

#include "foundation/threading/main_thread.h"
#include "game_flow/control/extra.h"
#include "interface/control/audio.h"
#include "platform/engine.h"
#include "script_engine/chat/command/controller/general.h"
#include "script_engine/chat/command/listing.h"

namespace Nimbra::Chat::Command {

void Engine::ExecuteCommandsWhenReady() {
    if (ParentController->HasCache) {
        ParentController->LoadCacheIntoEngine();
    } else if (CanRunCommands()) {
        RunCommands();
    }
}

// Not a pure query: when the waiting time has run out, it also calls CalculateCommandTime.
bool Engine::CanRunCommands() {
    auto& config = ParentController->Config;
    const float now = static_cast<float>(Platform::Frame::Time());
    if (config.AutoPlay && !config.AutoPlaySelect && !Control::Audio::IsVoicePlaying() && now >= config.AutoDelayTime) {
        return true;
    }
    // Tested before CanContinue and IsPaused, so neither of them stops skipping.
    if (config.IsSkipping) return true;
    if (!config.CanContinue || config.IsPaused) return false;
    if (!Control::Extra::ExtraMode && config.CanIgnoreTime()) return true;
    if (now < config.CommandTime) return false;
    config.CalculateCommandTime();
    return true;
}

// Follows the order of CanRunCommands without its side effect, so the two must change together. A
// CommandTime of 12.5 at time 12 gives 0.5.
double Engine::SecondsUntilReady() const {
    constexpr double kPlayerLookSeconds = 0.25;
    const auto& config = ParentController->Config;
    if (ParentController->HasCache || config.IsSkipping || (config.AutoPlay && !config.AutoPlaySelect)) return 0;
    if (!config.CanContinue || config.IsPaused) return kPlayerLookSeconds;
    if (!Control::Extra::ExtraMode && config.CanIgnoreTime()) return 0;
    return std::max(0.0, static_cast<double>(config.CommandTime) - Platform::Frame::Time());
}

void Engine::RunCommands() {
    // A command may replace the listing, or the controller, that runs it.
    const auto controller = ParentController->shared_from_this();
    const auto listing = CommandList;

    DepthQueue* queue = listing->PeekCommandQueue();
    if (!queue) return ReportEnd();
    listing->PrepNextCommandSet(*controller, *queue);
    if (queue->Size() == 0) listing->PopCommandQueueOff();
    listing->ExecuteCommands(*controller);
}

void Engine::ReportEnd() {
    ParentController->Config.CanContinue = false;
    if (std::exchange(CommandList->EndReported, true)) return;
    // The weak pointer lets the controller die before the queued action runs, which then does
    // nothing.
    Threading::MainThread::EnqueueAction([owner = ParentController->weak_from_this()] {
        if (const auto controller = owner.lock()) controller->ContentFinished();
    });
}

}  // namespace Nimbra::Chat::Command
