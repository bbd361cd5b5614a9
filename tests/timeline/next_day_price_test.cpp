/*
 * Checks the price of skipping to the next day and when a sale is shown for it. Neither function
 * under test takes an argument: they depend on state such as the player's route, the selected day
 * and the activated events, so each case sets that state before it asks. Every test signs in
 * first, because the route is written to the player's current save state.
 */
#include "foundation/chatroom_list/chatroom.h"
#include "foundation/day_list/day.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/player.h"
#include "progress/cloud/sub_manager/dialogue_script_system.h"
#include "progress/day_list/list_resolver.h"
#include "support/player_test.h"
#include "timeline/chatroom_list/component/unlock_next_day_item.h"
#include "web_service/event/cloud_event.h"
#include "web_service/event/event_manager.h"

namespace Nimbra::ChatroomList::Component {
namespace {

using NextDayPrice = Testing::PlayerTest;
using DayList::ListResolver;

// The route and the selected day stay set after the call, so a later case must set its own.
int PriceOn(const std::string& route, const DayList::DayPtr& day) {
    Cloud::Manager::Player->CurrentSaveState->Route = route;
    ListResolver::SetSelectedDay(day);
    return UnlockNextDayItem::GetSkipDayCost();
}

TEST_F(NextDayPrice, RisesAfterTheFirstDayAndAgainAfterTheCommonDays) {
    SignIn();
    // The day number alone does not settle the price: day 1 costs 20 on "c1" but 50 on "spc".
    const struct {
        const char* route;
        int day, price;
    } cases[]{{"c1", 1, 20}, {"c1", 2, 30}, {"c2", 4, 30}, {"y", 5, 50}, {"h", 7, 50}, {"spc", 1, 50}, {"spcy", 2, 50}};
    for (const auto& row : cases) {
        EXPECT_EQ(PriceOn(row.route, std::make_shared<DayList::Day>(row.day, Chatrooms{})), row.price)
            << row.route << " day " << row.day;
    }
}

TEST_F(NextDayPrice, OnTheAprilFoolsStoryFallsWithEveryRoomOfTheDayTakenPart) {
    SignIn();
    const auto room = ListResolver::GetDays(false).at(0)->Chatrooms.at(0);
    // The day holds the same room several times over, so a single script record makes all of its
    // rooms count as taken part in.
    const auto dayOf = [&](size_t rooms) { return std::make_shared<DayList::Day>(1, Chatrooms(rooms, room)); };
    EXPECT_EQ(PriceOn("spf", dayOf(4)), 77);
    // The record is made through a callback, and the price may only be asked again once that has
    // run.
    Await([&](const auto& done) {
        Cloud::SubManager::DialogueScriptSystem::CreateDialogueScriptIfNeeded(room->ScriptName(), false, false, room,
                                                                              [done](const auto&) { done(); });
    });
    // Each room taken part in lowers the price by 7: four rooms give 77 - 28 = 49, and ten give 77
    // - 70 = 7. Fourteen would go below zero, so the price stops at 7.
    EXPECT_EQ(PriceOn("spf", dayOf(4)), 49);
    EXPECT_EQ(PriceOn("spf", dayOf(10)), 7);
    EXPECT_EQ(PriceOn("spf", dayOf(14)), 7);
}

// The sale shows wherever a running discount names the player's story, even at a rate that takes nothing off; an
// event that has ended announces nothing.
TEST_F(NextDayPrice, ASaleShowsWhereARunningDiscountNamesTheStory) {
    SignIn();
    Cloud::Manager::Player->CurrentSaveState->Route = "c1";
    // On route "c1" the sale needs exactly "cs" among the storys. "casual" does not match, and a
    // discount that names no storys shows nothing.
    const struct {
        const char* parameters;
        const char* end;
        bool shows;
    } cases[]{
        {R"({"rate":"30","storys":["cs"]})", "2099-01-01 00:00:00", true},
        {R"({"rate":"0","storys":["as","cs"]})", "2099-01-01 00:00:00", true},
        {R"({"rate":"150","storys":["cs"]})", "2099-01-01 00:00:00", true},
        {R"({"rate":"30","storys":["ds","as"]})", "2099-01-01 00:00:00", false},
        {R"({"rate":"30","storys":["casual"]})", "2099-01-01 00:00:00", false},
        {R"({"rate":"30"})", "2099-01-01 00:00:00", false},
        {R"({"rate":"30","storys":["cs"]})", "2000-01-01 00:00:00", false},
    };
    for (const auto& row : cases) {
        Event::EventAnnouncement announcement;
        // The parameters are JSON text inside a string, not a nested object.
        announcement.Events = Platform::Json::array(
            {{{"event_code", 5}, {"end_datetime", row.end}, {"parameters", row.parameters}, {"msg", ""}}});
        // Each activation has to displace the one before: the fourth row expects no sale straight
        // after three rows that showed one.
        Event::EventManager::EventStateCheckAndActivate(announcement);
        EXPECT_EQ(UnlockNextDayItem::SaleEvent() != nullptr, row.shows) << row.parameters << " " << row.end;
    }
}

}  // namespace
}  // namespace Nimbra::ChatroomList::Component
