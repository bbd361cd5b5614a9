/*
 * Answers choices on the player's behalf and offers shared steps around saving. Saved answers are
 * replayed first, in order, and a matching choice is queued onto the main thread.
 */
#include "script_engine/discussion/base_engine.h"

#include <algorithm>

#include "foundation/threading/main_thread.h"
#include "game_flow/control/game_play.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/storage/temporary/arbiter.h"
#include "script_engine/chat/command/controller/arbiter.h"
#include "script_engine/chat/command/foundation/select.h"

namespace Nimbra::Discussion {

using Chat::Command::Controller::Arbiter;

bool BaseEngine::AutoRespondToSelect(const Chat::Command::Choices& choices, int& answeredCount,
                                     const std::vector<std::string>& savedUids,
                                     const std::vector<std::string>& allUids) {
    const auto respond = [&](const std::string& uid) { return TryToRespond(choices, uid); };
    // answeredCount is the index of the next saved answer. With 2 saved, counts 0 and 1 try just
    // that one, and from 2 on the first match in allUids wins.
    const bool answered = answeredCount < std::ssize(savedUids) ? respond(savedUids[answeredCount])
                                                                : std::ranges::any_of(allUids, respond);
    if (answered) ++answeredCount;
    return answered;
}

bool BaseEngine::TryToRespond(const Chat::Command::Choices& choices, const std::string& uniqueId) {
    for (const auto& [uid, choice] : choices) {
        if (!Platform::Text::EqualsIgnoreCase(choice->UniqueId, uniqueId)) continue;
        Threading::MainThread::EnqueueAction([answer = choice, asker = std::weak_ptr(Arbiter::Current)] {
            // The choice is dropped if another controller has become current before the action
            // runs; the weak pointer does not keep the old one alive.
            if (asker.lock() == Arbiter::Current) answer->Choose();
        });
        // True means queued, not yet chosen.
        return true;
    }
    return false;
}

bool BaseEngine::CanSave() { return !Control::GamePlay::InTestingMode && Cloud::Manager::IsLoggedIn(); }

void BaseEngine::UnlockPhotos(const Platform::Action& then) {
    const auto player = Cloud::Manager::Player;
    // Without a player there is nothing to unlock, but the caller's next step still runs.
    if (!player) return then();
    player->UnlockPhotosAsync(Storage::Temporary::Arbiter::PopPhotos(), then);
}

}  // namespace Nimbra::Discussion
