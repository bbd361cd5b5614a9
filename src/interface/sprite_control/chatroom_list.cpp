/*
 * Looks up the pictures of the chatroom list by index, in three sets that its accessors share.
 */
#include "interface/sprite_control/chatroom_list.h"

#include "interface/sprite_control/sprite_set.h"

namespace Nimbra::SpriteControl {
namespace {

// The position is the index callers pass: 0 is "casual", 7 is "deep". A new name belongs at the
// end, or the later ones shift.
const SpriteSet routeLoadingSprites("RouteLoading/", {"casual", "h", "g", "s", "y", "j", "v", "deep"});
const SpriteSet roomBackgroundSprites("Rooms/", {"seen", "available", "locked"});
// Must keep the order of VnRoomState, whose value is the index.
const SpriteSet vnRoomBackgroundSprites("Rooms/", {"story_active", "story_inactive"});

}  // namespace

Platform::Sprite ChatroomList::GetRouteLoadingSprite(int index) { return routeLoadingSprites.At(index); }

Platform::Sprite ChatroomList::GetRoomBackgroundSprite(int index) { return roomBackgroundSprites.At(index); }

Platform::Sprite ChatroomList::GetVnRoomBackgroundSprite(VnRoomState state) {
    return vnRoomBackgroundSprites.At(static_cast<int>(state));
}

}  // namespace Nimbra::SpriteControl
