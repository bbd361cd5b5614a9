#include "timeline/chatroom_list/component/room_item.h"
#include "interface/sprite_control/chatroom_list.h"
#include "platform/engine/object.h"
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

// A day's list that scrolls to its end as it opens begins its screen at a whole heading, not through the middle of a
// heading or a card, and still shows its end whole.
TEST_F(Rooms, AListAtItsEndBeginsItsScreenAtAWholeBlock) {
    StartAsNewPlayer();
    Game().Run("play day 1\nwait scene ChatroomList\nadvance 0.5s");
    const Platform::Rect view = Platform::Object::Find("scrollRect").Bounds();
    const auto top = [](const Platform::Rect& rect) { return rect.y + rect.height; };
    const auto items = Platform::Object::Find("scrollContent").Children();
    ASSERT_FALSE(items.empty());
    ASSERT_GT(top(items.front().Bounds()), top(view) + 1);  // It has scrolled.
    const auto first = std::ranges::find_if(items, [&](const auto& item) { return item.Bounds().y < top(view) - 1; });
    ASSERT_NE(first, items.end());
    EXPECT_EQ(first->Name(), "HourItem");
    EXPECT_NEAR(top(first->Bounds()), top(view), 1);
    EXPECT_GE(items.back().Bounds().y, view.y);
}

}  // namespace
}  // namespace Nimbra::ChatroomList
