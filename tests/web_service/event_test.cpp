/*
 * Announces events to EventManager and checks the prices, discounts, seasons, popups and intro
 * chats that follow from them. Announce stands in for a server's message, and RuntimeEventCheck
 * fetches one from the test server. EventManager keeps its state between announcements, so within
 * a test the order of the steps matters, and several expectations are about what an earlier
 * announcement left behind. Most dates are judged against the virtual clock, which begins in March
 * 2030.
 */
#include "platform/clock.h"
#include "platform/stored_settings.h"
#include "web_service/event/event_intro_chat_manager.h"
#include "web_service/web_test.h"

namespace Nimbra::Event {
namespace {

using Constants::EVENT::BGMEVENTCODE;
using Constants::EVENT::CODE;
using Platform::Json;
using testing::ElementsAre;
using testing::SizeIs;
using Events = WebService::WebTest;

// The parameters are JSON kept as text inside the event, so an empty or unreadable text is
// possible.
Json EventOf(int code, const std::string& parameters, const std::string& end = "2031-01-01 00:00:00",
             const std::string& message = "") {
    return {{"event_code", code}, {"end_datetime", end}, {"parameters", parameters}, {"msg", message}};
}

// Events is set even when the list is empty, so Announce({}) stands for a message with no events
// in it.
void Announce(const std::vector<Json>& events, EventAnnouncement announcement = {}) {
    announcement.Events.emplace(events);
    EventManager::EventStateCheckAndActivate(announcement);
}

// 80 is the default handed in, which comes back when the table sets no price.
int UnlockPrice(eContentType type) { return EventManager::GetHourGlassCost(type, eContentValueType::unlockCost, 80); }

TEST_F(Events, ThePriceTableOverridesDefaultsUpToItsFirstBadRow) {
    // The rows run in order on the same state. Names are matched whatever their case, a price may
    // be a string, and 0 is a valid price. Broken text keeps the earlier prices, while an empty
    // text clears them. A price of -1 gives the default. In the fourth row deep gets its 7, but
    // reading stops at "nonsense", so after_ending is back at 80.
    const std::tuple<const char*, int, int> cases[] = {
        {R"({"DEEP":{"Unlock_Cost":"40"},"after_ending":{"unlock_cost":0}})", 40, 0},
        {"{broken", 40, 0},
        {R"({"deep":{"unlock_cost":-1},"after_ending":{"next_day_cost":5}})", 80, 0},
        {R"({"deep":{"unlock_cost":7},"nonsense":{},"after_ending":{"unlock_cost":1}})", 7, 80},
        {"", 80, 80},
    };
    for (const auto& [table, deep, afterEnding] : cases) {
        Announce({}, {.HourglassTable = table});
        EXPECT_EQ(UnlockPrice(eContentType::deep), deep) << table;
        EXPECT_EQ(UnlockPrice(eContentType::after_ending), afterEnding) << table;
    }
}

TEST_F(Events, AFaultLeavesTheLaterPiecesAsTheyWere) {
    Announce({}, {.SeasonalDiscount = R"({"Rate":"30"})", .HourglassTable = R"({"deep":{"unlock_cost":40}})"});
    // The second event has a month 13. The first is already active by then, the third is not
    // reached, and the seasonal discount of the earlier announcement is left at 30.
    Announce({EventOf(1, ""), EventOf(2, "", "2031-13-01 00:00:00"), EventOf(3, "")});
    EXPECT_THAT(EventManager::ActiveEvents, SizeIs(1));
    EXPECT_EQ(EventManager::GetSeasonalDiscountRate(), 30);

    const auto check = [this](const char* reply) {
        server->Answer("/info/event/runtime-event-checker", reply);
        // The callback is handed an action to close with and calls it at once.
        EventManager::RuntimeEventCheck([](Platform::Action close) { close(); });
        Game().Advance(1);
        EXPECT_FALSE(Shows("[4]"));
        EXPECT_TRUE(EventManager::ActiveEvents.empty());
    };
    // An unreadable reply ends the active events but leaves the prices alone.
    check("<html>");
    EXPECT_EQ(UnlockPrice(eContentType::deep), 40);
    // A readable but empty reply clears the prices and the seasonal discount too.
    check("{}");
    EXPECT_EQ(UnlockPrice(eContentType::deep), 80);
    EXPECT_FALSE(EventManager::ActiveSeasonalDiscount());
    EXPECT_EQ(server->Bodies("/runtime-event-checker")[0], "email=ada%40example.org");
}

// Without a rate that reads as a whole number the event gives the day for nothing, though its notice reads 0 %; a
// rate beyond 0 to 100 leaves the price whole.
TEST_F(Events, ASkipDayDiscountTakesItsRateOrTheWholePrice) {
    const std::tuple<const char*, int, int, int> cases[] = {
        // parameters, cost, price, percentage in the notice
        {R"({"rate":30})", 10, 7, 30},
        {R"({"rate":"50"})", 25, 12, 50},
        {R"({"rate":0})", 25, 25, 0},
        {R"({"rate":100})", 25, 0, 100},
        {"{}", 25, 0, 0},
        {"", 25, 0, 0},
        {R"({"rate":"half"})", 25, 0, 0},
        {R"({"rate":""})", 25, 0, 0},
        {R"({"rate":12.5})", 25, 0, 0},
        {R"({"rate":150})", 25, 25, 0},
        {R"({"rate":-20})", 25, 25, 0},
    };
    for (const auto& [parameters, cost, price, percentage] : cases) {
        // Two events share code 5 and the first must win; the rate of 90 would turn a cost of 25
        // into 2.
        Announce({EventOf(5, parameters), EventOf(5, R"({"rate":90})")});
        // The price is what is left after the discount, rounded down: half of 25 is 12.5 and gives
        // 12.
        EXPECT_EQ(EventManager::ApplySkipDayDiscountEvent(cost), price) << parameters;
        EXPECT_EQ(EventManager::GetCloudEventByEventCode(CODE::SKIP_DAY_DISCOUNT)->GetEventDiscountPercentage(),
                  percentage)
            << parameters;
    }
    // This event ended before the clock's present day, so the price stays whole.
    Announce({EventOf(5, R"({"rate":50})", "2030-02-28 00:00:00")});
    EXPECT_EQ(EventManager::ApplySkipDayDiscountEvent(20), 20);
}

TEST_F(Events, TheSeasonComesFromTheEventOrTheCalendar) {
    const auto seasonAt = [](Platform::DateTime now) {
        Platform::Clock::UseVirtual(now);
        return EventManager::IsCloudEventByEventCodeActive(CODE::CHRISTMAS_DISCOUNT);
    };
    // The last second of 16 February still belongs to the season; the next one does not.
    EXPECT_EQ(seasonAt({2031, 2, 16, 23, 59, 59}), BGMEVENTCODE::VALENTINE);
    EXPECT_EQ(seasonAt({2031, 2, 17}), BGMEVENTCODE::NONE);
    EXPECT_EQ(seasonAt({2031, 12, 24}), BGMEVENTCODE::CHRISTMAS);
    // The event carries a message and sets the season even in July, although its end lies in 2020.
    Announce({EventOf(6, "", "2020-01-01 00:00:00", R"({"ko_KR":"Christmas"})")});
    EXPECT_EQ(seasonAt({2032, 7, 1}), BGMEVENTCODE::CHRISTMAS);

    // Without a message the same event gives no season, and the calendar is not asked: 24 December
    // alone gave Christmas above.
    Announce({EventOf(6, ""), EventOf(4, "")});
    EXPECT_EQ(seasonAt({2032, 12, 24}), BGMEVENTCODE::NONE);
    EventManager::BirthEventPopupCheck(Note("went on"));
    EXPECT_THAT(TakeCalls(), ElementsAre("went on"));
}

TEST_F(Events, ASpecialPopupHiddenForTodayReturnsAMonthLater) {
    // The first was hidden on the clock's own day. A time that cannot be read keeps the popup
    // hidden, and so does a mode other than Today, even after a month.
    const std::tuple<std::string, const char*, bool> cases[] = {
        {"Today", "2030-03-01 01:00:00", false},
        {"Today", "never", false},
        {"Always", "2030-02-01 09:00:00", false},
        {"Today", "2030-02-01 09:00:00", true},
    };
    for (const auto& [mode, hiddenAt, shows] : cases) {
        Announce({}, {.SpecialPopup =
                          R"([{"endtime":"2031-01-01 00:00:00","keyvaluestring":"General.Success","viewmode":")" +
                          mode + R"("}])"});
        // The key is the popup's keyvaluestring in lower case followed by the user's id.
        Platform::StoredSettings::SetString("general.successu1", hiddenAt);
        EXPECT_EQ(EventManager::ShowSpecialPopup({}, "u1"), shows) << mode << hiddenAt;
    }
}

TEST_F(Events, AnIntroChatWithNothingToPlayFails) {
    const auto load = [this](const std::string& entry) {
        // The room array is JSON text inside the parameters, which are themselves JSON text, so
        // dump has to escape the inner quotes.
        Announce({EventOf(3, Json{{"ChatroomArray", R"({"intro":[)" + entry + "]}"}}.dump())});
        EventIntroChatManager::LoadEventIntroChat(Note("failed"));
        EXPECT_THAT(TakeCalls(), ElementsAre("failed")) << entry;
        Game().Step(3);
    };
    // This window opens in April, after the clock's present day.
    load(R"("2030-04-01 00:00:00","2030-05-01 00:00:00","3")");
    // Here the window is open, but section 0 gives nothing to play.
    load(R"("2030-01-01 00:00:00","2030-05-01 00:00:00","0")");
    EXPECT_FALSE(server->Logged("error.event_intro_chat_load_error"));
    // A start that is no date fails like the others but is also logged, which the two ordinary
    // cases above must not be.
    load(R"("yesterday","2030-05-01 00:00:00","3")");
    EXPECT_TRUE(server->Logged("error.event_intro_chat_load_error"));
}

}  // namespace
}  // namespace Nimbra::Event
