#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"
#include "platform/action.h"
#include "platform/date_time.h"
#include "progress/cloud/save/script.h"
#include "progress/storage/temporary/heart.h"

namespace Nimbra::Cloud::Client {
class Player;
}

namespace Nimbra::Cloud::SubManager {

/// Keeps the slot's chat records, guards against clock changes, and commits a finished chat.
class DialogueScriptSystem {
public:
    using ScriptPtr = std::shared_ptr<Save::Script>;
    using Hearts = std::vector<Storage::Temporary::Heart>;

    /// The server time at which the running room was entered, in seconds.
    static inline std::optional<double> LastServerTime;

    static ScriptPtr FindScriptByNameAndSection(const std::shared_ptr<Client::Player>& player,
                                                const std::string& scriptName, const std::string& section);
    /// Finds or creates the room's record and makes it the current one.
    static void CreateDialogueScriptIfNeeded(const std::string& scriptName, bool forceAvailable, bool nextRoomAvailable,
                                             const ChatroomList::ChatroomPtr& room,
                                             const Platform::Callback<ScriptPtr>& callback = {},
                                             bool alreadySeen = false, bool isInThePast = false);
    /// Makes a replay record the current one; `participationStatus` decides how the room plays.
    static void CreateExtraDialogueScriptIfNeeded(const std::string& scriptName, bool forceAvailable,
                                                  const ChatroomList::ChatroomPtr& room,
                                                  const Platform::Callback<ScriptPtr>& callback,
                                                  const std::string& participationStatus);

    static bool VnScriptHasBeenSaved(const ScriptPtr& script);
    static bool ScriptHasBeenSaved(const ScriptPtr& script);
    static bool HasUnseenContent(const ScriptPtr& script, const ChatroomList::ChatroomPtr& room);
    static bool HasSeenAllChatrooms(const ChatroomList::Chatrooms& rooms, bool stopAtCheckpoint);

    /// Moves the pending selections into the current record, without the commit.
    static void SaveScriptState(bool markAsSeen);
    /// The clock-change guard. It refuses an untouched room after three rooms within five minutes of server time.
    static void TimeMiddlewareCheck(const ScriptPtr& script, const Platform::Action& success);

    /// The end-of-chat commit.
    static void SaveToCloud(const Hearts& hearts, const std::vector<std::string>& selects,
                            const std::vector<int>& guests, bool storyMode, const Platform::Action& success = {});
    static void SaveUserDataTillSuccess(const std::string& scriptName, const std::vector<std::string>& selects,
                                        const Hearts& hearts, const Platform::Action& continuation);
    static void SaveSaveStateToLocalTillSuccess(const std::shared_ptr<Client::Player>& player, const ScriptPtr& script,
                                                int newEmailCount, const Platform::Action& closeOverlay,
                                                bool storyMode);

    static void ScheduleNextRoomOpen(bool seenBefore = false, bool ignoreActiveRoom = false);
    static ChatroomList::Chatrooms FindSchedulingChatrooms(const ChatroomList::ChatroomPtr& lastAvailable,
                                                           Platform::DateTime localStart);
};

}  // namespace Nimbra::Cloud::SubManager
