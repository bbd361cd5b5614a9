/*
 * Builds days out of small rooms and checks which of them the special-day list shows, then which
 * script names a replay asks for. Rooms are told apart by section, because they share one script
 * name unless a test gives another. What is shown depends on the fixture player's hearts, route
 * and seen scripts, and on the static replay state, which the tests that set it switch off again.
 */
#include <gmock/gmock.h>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/day_list/day.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/replay_keys.h"
#include "game_flow/control/special.h"
#include "game_flow/signed_in.h"
#include "script_engine/phone/incoming_call.h"

namespace Nimbra::Control {
namespace {

using ChatroomList::ChatroomPtr;
using testing::ElementsAre;

ChatroomPtr Room(const std::string& section, const std::string& title = "title", const std::string& script = "spc1") {
    return ChatroomList::Chatroom::Make(std::make_shared<Archive::Script>(script, script), section, "10:00",
                                        {.title = title});
}

class SpecialDay : public SignedIn {
protected:
    // Records the room of this section as played. The name has to equal Room's default script, so
    // that only the section tells the variants apart.
    void See(const std::string& section) {
        player->Scripts.push_back(std::make_shared<Cloud::Save::Script>(
            Cloud::Save::Script{.Name = "spc1", .Section = section, .Seen = true}));
    }

    static std::vector<std::string> Shown(const ChatroomList::Chatrooms& rooms) {
        const auto day = Special::GetSpecialDayList(std::make_shared<DayList::Day>(1, rooms));
        std::vector<std::string> sections;
        for (const auto& room : day->Chatrooms) sections.push_back(room->Section);
        return sections;
    }
};

TEST_F(SpecialDay, ShowsTheHighestEarnedHeartVariantUnlessAnotherWasPlayed) {
    const auto base =
        Room("3")->SetHeartChatrooms({{Room("3h"), {"h", 10}}, {Room("3s"), {"s", 30}}, {Room("3y"), {"y", 20}}});
    EXPECT_THAT(Shown({base}), ElementsAre("3"));
    *player->Heart = {.Torvane = 50, .Corvin = 31, .Pellaro = 20};
    // The highest threshold reached wins, not the most hearts: Torvane's 50 pass the 10 for "3h",
    // but Corvin's 31 pass the 30 for "3s".
    EXPECT_THAT(Shown({base}), ElementsAre("3s"));
    See("3y");
    EXPECT_THAT(Shown({base}), ElementsAre("3y"));
    See("3");
    // "3y" is still recorded as seen, so a played base room goes before a played variant.
    EXPECT_THAT(Shown({base}), ElementsAre("3"));
}

TEST_F(SpecialDay, ShowsTheRoutesVariantOrInReplayAllOfThem) {
    const auto base = Room("4", "")->SetSpecialRouteChatrooms({{"spch", Room("4h")}, {"spcg", Room("4g")}});
    // The route is "c1", for which the table has no variant, and the base has no title of its own
    // to show. Room "2" is dropped for its empty title too.
    EXPECT_THAT(Shown({Room("2", ""), base, Room("5")}), ElementsAre("5"));
    SetRoute("spcg");
    EXPECT_THAT(Shown({base}), ElementsAre("4g"));
    Extra::ExtraMode = true;
    Extra::SelectRoute = "spc";
    // Replay ignores the current route "spcg" and lists the variants in the order of the table.
    EXPECT_THAT(Shown({base}), ElementsAre("4h", "4g"));
    Extra::SetOffExtraMode();
}

// A table that is set but empty differs from no table at all: these rooms have titles and are
// hidden all the same, in replay too.
TEST_F(SpecialDay, AnEmptyVariantTableHidesItsRoom) {
    const auto byRoute = Room("4")->SetSpecialRouteChatrooms({});
    const auto byHearts = Room("5")->SetHeartChatrooms({});
    EXPECT_THAT(Shown({byRoute, byHearts, Room("6")}), ElementsAre("6"));
    Extra::ExtraMode = true;
    Extra::SelectRoute = "spc";
    EXPECT_THAT(Shown({byRoute}), ElementsAre());
    Extra::SetOffExtraMode();
}

TEST(ReplayKeys, NameEachScriptOnce) {
    const ChatroomList::Chatrooms rooms{Room("1", "a", "y13"), Room("2", "b", "y13"), Room("3", "c", "ending.y"),
                                        Room("4", "d", "yb1")};
    rooms[0]->PhoneCall = rooms[1]->PhoneCall = std::make_shared<Phone::IncomingCall>("y13", "1_2_y");
    // The second "y13" is a repeat, and "ending.y" is left out.
    EXPECT_THAT(ReplayKeys::ChatScripts(rooms), ElementsAre("y13", "yb1"));
    // Each call script gives a "c" and an "r" name. "yb1" has no phone call set, yet its names are
    // asked for on "yb2" and not on "g".
    EXPECT_THAT(ReplayKeys::CallScripts(rooms, "yb2", 7), ElementsAre("y13c", "y13r", "yb1c", "yb1r"));
    EXPECT_THAT(ReplayKeys::CallScripts(rooms, "g", 7), ElementsAre("y13c", "y13r"));
}

}  // namespace
}  // namespace Nimbra::Control
