#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "script_engine/chat/command/choices.h"

namespace Nimbra::Discussion {

/// Base of the chat and visual-novel scene engines: answers a choice as the player did before.
class BaseEngine : public Platform::Component {
public:
    /// Tries the saved answer at `answeredCount`; only when the saved ones have run out, each of `allUids`.
    static bool AutoRespondToSelect(const Chat::Command::Choices& choices, int& answeredCount,
                                    const std::vector<std::string>& savedUids,
                                    const std::vector<std::string>& allUids = {});
    /// Gives the answer of that id on a later frame.
    static bool TryToRespond(const Chat::Command::Choices& choices, const std::string& uniqueId);

    /// A signed-in play outside the testing mode.
    static bool CanSave();
    /// Adds the pictures found in this play to the album.
    static void UnlockPhotos(const Platform::Action& then);
};

}  // namespace Nimbra::Discussion
