#pragma once

#include <memory>

#include "foundation/timeline_fwd.h"

namespace Nimbra::Cloud::Save {
class Script;
}

/// What the items of the chatroom list do. None of it needs the screen, so a paid step always runs to its end.
namespace Nimbra::ChatroomList::RoomActions {

/// A room entered with `nextRoomAvailable` counts as missed.
void LoadChatroom(const ChatroomPtr& room, bool nextRoomAvailable);
void OfferBuyBack(const ChatroomPtr& room, bool nextRoomAvailable, int price);

void PlayStory(const ChatroomPtr& room, const std::shared_ptr<Cloud::Save::Script>& record);
/// For a room without a chat, whose record is made on the way.
void PlayStoryOnlyRoom(const ChatroomPtr& room);

void OfferParty(const ChatroomPtr& room);
bool IsIvrelGoodEnding();
void DetermindIvrelEnding(const std::shared_ptr<Partyroom>& room);

/// Asks whether to pass the checkpoint, and decides the route.
void OfferBranch(const ChatroomPtr& room, bool hasSeenTodaysRooms);

}  // namespace Nimbra::ChatroomList::RoomActions
