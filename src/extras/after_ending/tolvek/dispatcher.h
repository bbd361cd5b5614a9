#pragma once

#include <string>

#include "foundation/timeline_fwd.h"
#include "platform/engine.h"

namespace Nimbra::AfterEnding::Component {

enum class BUTTON_STATE {
    BUY_EPISODE,
    BUY_ENDING_JUDGE,
    BUY_ENDING_FORGIVE,
    CHAT_ROOM_EPISODE,
    CHAT_ROOM_ENDING_JUDGE,
    CHAT_ROOM_ENDING_FORGIVE,
    SOUND_EPISODE_JUDGE,
    SOUND_EPISODE_FORGIVE,
    SOUND_ENDING_JUDGE,
    SOUND_ENDING_FORGIVE,
    SOUND_ALL_COMPLETE_JUDGE,
    SOUND_ALL_COMPLETE_FORGIVE,
    RESET
};

/// Base of the Tolvek after story's list items, which does what their buttons ask for. Its operations are static, as a
/// purchase outlives the item that began it.
class tolvekAfterEnding : public Platform::Component {
public:
    using ChatroomPtr = ChatroomList::ChatroomPtr;

    static constexpr int kUnlockPrice = 80;
    static constexpr int kResetPrice = 100;

    static void ButtonClickAction(BUTTON_STATE state, int section = 0, const ChatroomPtr& chatroom = {},
                                  bool isSeen = false);
    static void BuyChatroom(const ChatroomPtr& chatroom, int section, int amount, bool isEnding);
    static void ResetChatroom(int amount);

protected:
    /// The title of the room's table row: its translation where it has one, else as it stands.
    static std::string TitleOf(const ChatroomList::Chatroom& room);
    static void Wire(const Platform::Button& button, BUTTON_STATE state, const ChatroomPtr& chatroom,
                     bool isSeen = false);
    /// Wires the button of a voice. One that has been won shows its speaker.
    static void WireVoice(const Platform::Button& button, BUTTON_STATE state, bool isWon, int section = 0);
};

}  // namespace Nimbra::AfterEnding::Component
