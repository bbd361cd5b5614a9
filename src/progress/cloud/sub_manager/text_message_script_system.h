#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/timeline_fwd.h"
#include "platform/action.h"
#include "progress/cloud/save/text_message.h"
#include "progress/storage/temporary/text_message.h"

namespace Nimbra::Cloud::Client {
class Player;
}

namespace Nimbra::Cloud::SubManager {

/// Releases text messages to the slot's threads, and commits a thread that was read.
class TextMessageScriptSystem {
public:
    using ThreadPtr = std::shared_ptr<Save::TextMessage>;
    using Hearts = std::vector<Storage::Temporary::Heart>;

    /// The thread is the sender's; Ivrel's texts may go on under Sorel's name.
    static bool IsFrom(const Save::TextMessage& thread, const std::string& npc);
    /// The sender's thread whose latest line is the newest.
    static ThreadPtr FindTextByNpc(const std::shared_ptr<Client::Player>& player, const std::string& npc);
    /// The sender's thread of that section.
    static ThreadPtr FindText(const std::shared_ptr<Client::Player>& player, const std::string& npc,
                              const std::string& section);
    /// Releases a section as a thread of its own. Returns the number of lines added.
    static int CreateTextScriptIfNeeded(const std::string& npc, const std::string& section, bool isPresent,
                                        std::optional<Platform::DateTime> deliveryTime = std::nullopt);
    static void UnlockTextMessages(const std::vector<Storage::Temporary::TextMessage>& pending);
    /// Releases what was missed after `room`. Returns the number of lines added.
    static int UnlockTextMessagesForChatroom(const ChatroomList::ChatroomPtr& room,
                                             const ChatroomList::ChatroomPtr& nextRoom, bool useRoomTime);

    static void SaveTextScriptData(const ThreadPtr& thread, bool hasNewSelect, const Platform::Action& callback = {});
    static bool IsNewHeartsAvailable(const Hearts& hearts, const std::vector<std::string>& heartUids);
    /// The preview of the reply among the lines that follow an answer: the last spoken one after the first line.
    static std::optional<std::string> ResolveAnticipatedMessage(const std::vector<std::string>& lines);
    static bool HasCommand(const std::string& line);
    static void SaveTextMessage(const ThreadPtr& thread, const Hearts& hearts, bool needsSave,
                                const Platform::Action& callback = {});
    /// Doubles the first zero of each uid that is shorter than eight characters.
    static Save::DatedUidMap CorrectionUid(const Save::DatedUidMap& datedUids);
    /// Some uid is short and has a zero to double: only then does `CorrectionUid` change the lines.
    static bool NeedsCorrection(const Save::DatedUidMap& datedUids);
};

}  // namespace Nimbra::Cloud::SubManager
