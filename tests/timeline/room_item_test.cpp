#include "timeline/chatroom_list/component/room_item.h"
#include "interface/sprite_control/chatroom_list.h"
#include "platform/engine/resources.h"
#include "support/game_test.h"

namespace Nimbra::ChatroomList {
namespace {

using Component::RoomItem;
using Rooms = Testing::GameTest;

std::string Bytes(RoomLook look, const std::string& type) { return RoomItem::ResolveBackground(look, type).Bytes(); }
std::string Picture(const std::string& name) { return Platform::Resources::LoadSprite("Rooms/" + name).Bytes(); }

TEST_F(Rooms, ASpecialRoomKeepsItsOwnBubbleInEveryLook) {
    Game();
    EXPECT_EQ(Bytes(RoomLook::Locked, "0"), SpriteControl::ChatroomList::GetRoomBackgroundSprite(2).Bytes());
    EXPECT_EQ(Bytes(RoomLook::Open, "hacker4"), Picture("hacker4_open"));
    EXPECT_EQ(Bytes(RoomLook::Seen, "hacker4"), Picture("hacker4_seen"));
    EXPECT_EQ(Bytes(RoomLook::Locked, "secure"), Picture("secure_seen"));
    EXPECT_FALSE(RoomItem::ResolveBackground(RoomLook::Open, "hacker5"));
    EXPECT_FALSE(RoomItem::ResolveBackground(RoomLook::Locked, "hacker5"));
}

}  // namespace
}  // namespace Nimbra::ChatroomList
