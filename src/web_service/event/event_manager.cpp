/*
 * Keeps the announced events, popups, seasonal sale and price table in static state, and answers
 * what is active and what things cost. EventStateCheckAndActivate fills that state from an
 * EventAnnouncement, one piece after another, and RuntimeEventCheck fetches a fresh announcement
 * and passes it through the same path. The queries read the state as it stands, so before the
 * first announcement they fall back to defaults such as the old price. Popups are shown as a
 * chain: ShowNoticePopupMeta resets the position, and ShowSpecialPopup advances it with each popup
 * shown.
 */
#include "web_service/event/event_manager.h"

#include <algorithm>
#include <cmath>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/localization/translation.h"
#include "foundation/threading/main_thread.h"
#include "interface/control/user_interface.h"
#include "interface/ui/event_notice_popup.h"
#include "platform/clock.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "web_service/client/reply.h"
#include "web_service/client/web_manager.h"

namespace Nimbra::Event {

using Control::UserInterface;
using Localization::Translation;
using Platform::Action;
using Platform::Clock;
using Platform::DateTime;
using Platform::Json;
using Platform::StoredSettings;
using Threading::MainThread;
using UI::Popup::NotViewCode;
using WebService::WebManager;
namespace EVENT = Constants::EVENT;
namespace Reply = WebService::Reply;
namespace Text = Platform::Text;

namespace {

/// In the order of `eContentType`.
const Constants::TextList kContentNames{"caual",         "deep",          "after_ending",  "secret_ending",
                                        "christmas_dlc", "aprilfool_dlc", "valentine_dlc", "sorel_after_ending_dlc",
                                        "daltorvane_dlc"};

// Ties a kind of price to its key in the server's table and to its field, so that ReadPriceTable
// and GetHourGlassCost work from one list.
struct Column {
    eContentValueType type;
    const char* key;
    int HourGlassData::*price;
};

// The keys must be lower case, because ReadPriceTable lowers the whole text before looking them
// up.
constexpr Column kColumns[] = {
    {eContentValueType::nextDayCost, "next_day_cost", &HourGlassData::nextDayCost},
    {eContentValueType::unlockCost, "unlock_cost", &HourGlassData::unlockCost},
    {eContentValueType::participateCost, "participate_cost", &HourGlassData::participateCost},
};

struct Season {
    EVENT::BGMEVENTCODE code;
    const char *name, *start, *end;
};

constexpr Season kSeasons[] = {
    {EVENT::BGMEVENTCODE::VALENTINE, EVENT::VALENTINE, EVENT::VALENTINE_START_DATE_TIME,
     EVENT::VALENTINE_END_DATE_TIME},
    {EVENT::BGMEVENTCODE::CHRISTMAS, EVENT::CHRISTMAS, EVENT::CHRISTMAS_START_DATE_TIME,
     EVENT::CHRISTMAS_END_DATE_TIME},
};

// The current year is put into both bounds, so a season has to start and end within one calendar
// year. An unreadable end closes the season, as an empty optional compares less than a time.
bool IsInSeason(const Season& season, DateTime now) {
    return CloudEvent::ReadTime(Text::Format(season.start, now.Year())) <= now &&
           now <= CloudEvent::ReadTime(Text::Format(season.end, now.Year()));
}

/// Leaves `target` alone when the texts lack the key; false when they hold no integer there.
bool ReadOptionalInteger(const EventManager::Texts& texts, const char* key, int& target) {
    if (!texts.contains(key)) return true;
    const auto number = Text::ParseInt(texts.at(key));
    if (number) target = *number;
    return number.has_value();
}

/// An object of objects of texts, in its order.
std::optional<std::vector<std::pair<std::string, EventManager::Texts>>> ReadSections(const std::string& text) {
    const Json object = Reply::Parse(text);
    if (!object.is_object()) return std::nullopt;
    std::vector<std::pair<std::string, EventManager::Texts>> sections;
    for (const auto& [name, value] : object.items()) {
        const auto texts = Reply::TextsOf(value);
        // One section that is not an object of texts makes the whole text unreadable, so callers
        // do not get a partial list.
        if (!texts) return std::nullopt;
        sections.emplace_back(name, *texts);
    }
    return sections;
}

// Each of these replaces one piece of the state, and answers false when it could not be read.

bool ReadEvents(const std::optional<Json>& events) {
    // Cleared before reading, so old events never outlast a new announcement, even one without
    // events.
    EventManager::ActiveEvents.clear();
    if (!events) return false;
    for (const auto& element : *events) {
        auto event = CloudEvent::From(element);
        // Stops at the first unreadable event; those read before it stay in the list.
        if (!event) return false;
        EventManager::ActiveEvents.push_back(std::move(event));
    }
    return true;
}

bool ReadNotice(const std::string& text) {
    auto& notice = EventManager::NoticePopupData;
    if (text.empty()) {
        notice.reset();
        return true;
    }
    const auto sections = ReadSections(text);
    if (sections) notice.emplace(sections->begin(), sections->end());
    // An unreadable text keeps the previous notice. With none before it, the notice becomes
    // present but empty, and ShowNoticePopupMeta still asks CanSeeNoticePop about it.
    if (!notice) notice.emplace();
    return sections.has_value();
}

std::optional<SpecialPoupData> ReadSpecialPopup(const Json& element) {
    auto texts = Reply::TextsOf(element);
    SpecialPoupData popup;
    if (!texts || !ReadOptionalInteger(*texts, "hourglass", popup.HourGlassCnt)) return std::nullopt;
    if (texts->contains("viewmode")) {
        popup.Mode =
            Text::Contains(texts->at("viewmode"), "today") ? NotViewCode::TodayIsNotView : NotViewCode::AlwaysIsNotView;
    }
    // A missing start counts as long past, while a missing end makes the popup already over, so a
    // popup without an end time is not shown.
    popup.StartTime = CloudEvent::ReadTime((*texts)["starttime"]).value_or(DateTime::MinValue());
    popup.EndTime = CloudEvent::ReadTime((*texts)["endtime"]).value_or(DateTime::MinValue());
    popup.KeyValueString = (*texts)["keyvaluestring"];
    popup.BaseURL = (*texts)["baseurl"];
    popup.EnglishURL = (*texts)["englishurl"];
    popup.SpanishURL = (*texts)["spanishurl"];
    return popup;
}

bool ReadSpecialPopups(const std::string& text) {
    // Lowering the text lets the lower-case keys and the "today" test match however the server
    // wrote them. An empty text stands for an empty list and so clears the popups.
    const auto list = text.empty() ? std::make_optional(Json::array()) : Platform::ParseJson(Text::ToLower(text));
    // Text that is not JSON leaves the earlier popups in place; JSON of another kind than an array
    // clears them.
    if (!list) return false;
    EventManager::SpecialPopupData.clear();
    if (!list->is_array()) return false;
    for (const auto& element : *list) {
        const auto popup = ReadSpecialPopup(element);
        if (!popup) return false;
        EventManager::SpecialPopupData.push_back(*popup);
    }
    return true;
}

bool ReadSeasonalSale(const std::string& text) {
    auto& sale = EventManager::SeasonalDiscountData;
    if (text.empty()) {
        sale.reset();
        return true;
    }
    const auto texts = Reply::TextsOf(Reply::Parse(Text::ToLower(text)));
    // Only a readable text replaces an earlier sale; an empty one has already ended it above.
    if (texts) sale = texts;
    if (!sale) sale.emplace();
    return texts.has_value();
}

std::string SaleEntry(const char* key) {
    const auto& sale = EventManager::SeasonalDiscountData;
    return sale && sale->contains(key) ? sale->at(key) : std::string();
}

bool IsDue(const SpecialPoupData& popup, const std::string& playerId, DateTime now) {
    if (now < popup.StartTime || popup.EndTime < now) return false;
    // The player's id is part of the key, so hiding a popup for one account leaves it visible for
    // another on the same device.
    const std::string key = popup.KeyValueString + playerId;
    if (!StoredSettings::HasKey(key)) return true;
    const auto hiddenAt = CloudEvent::ReadTime(StoredSettings::GetString(key));
    // Once hidden, an AlwaysIsNotView popup stays away. Other popups return when the calendar date
    // changes: hidden at 23:50, one is due again at 00:00. A stored time that cannot be read keeps
    // the popup hidden.
    return popup.Mode != NotViewCode::AlwaysIsNotView && hiddenAt && hiddenAt->Date() != now.Date();
}

}  // namespace

void EventManager::EventStateCheckAndActivate(const EventAnnouncement& announcement) {
    // The pieces are read in a fixed order and the first failure ends the update, so later pieces
    // keep their earlier state. An announcement without events therefore clears the events and
    // touches nothing else.
    if (!ReadEvents(announcement.Events) || !ReadNotice(announcement.NoticePopup)) return;
    if (!announcement.ImagePopup.empty()) ActiveImagePopup = true;
    if (!ReadSpecialPopups(announcement.SpecialPopup) || !ReadSeasonalSale(announcement.SeasonalDiscount)) return;
    ReadPriceTable(announcement.HourglassTable);
}

void EventManager::ReadPriceTable(const std::string& text) {
    // An empty text is read as an empty table and removes all prices, whereas an unreadable one
    // keeps the old table.
    const auto rows = ReadSections(text.empty() ? "{}" : Text::ToLower(text));
    if (!rows) return;
    _hourGlassTable.clear();
    for (const auto& [name, cells] : *rows) {
        // An unknown content name ends the reading; rows stored before it remain.
        if (!kContentNames.Contains(name)) return;
        // The position in kContentNames becomes the enum value, so "deep", at index 1, gives the
        // type with value 1. Reordering either list alone would assign prices to the wrong
        // content.
        HourGlassData row{.ContentType = static_cast<eContentType>(kContentNames.IndexOf(name))};
        for (const auto& column : kColumns) {
            // Returning before the emplace below keeps a row with an unreadable price out of the
            // table altogether. A price that is merely missing keeps the field's default.
            if (!ReadOptionalInteger(cells, column.key, row.*column.price)) return;
        }
        _hourGlassTable.emplace(row.ContentType, row);
    }
}

void EventManager::RuntimeEventCheck(Platform::Callback<Action> callback) {
    UserInterface::ShowAndGetSoftLoadingView(Translation::Get("loading.load_data") + " [4]");
    MainThread::EnqueueCoroutine(
        WebManager::Web().IngameActiveEventChecker([callback](const EventAnnouncement& announcement) {
            EventStateCheckAndActivate(announcement);
            // The caller receives the action that closes the loading view and must run it, so the
            // view can stay up while the caller uses the new state.
            callback(UserInterface::SoftLoadingViewCloseDown);
        }));
}

// Gives the first event with this code and does not look at its end time; IsActiveEvent adds that
// check.
std::shared_ptr<CloudEvent> EventManager::GetCloudEventByEventCode(CODE code) {
    const auto found = std::ranges::find(ActiveEvents, code, &CloudEvent::Kind);
    return found == ActiveEvents.end() ? nullptr : *found;
}

bool EventManager::IsActiveEvent(CODE code) {
    const auto event = GetCloudEventByEventCode(code);
    return event && Clock::LocalNow() <= event->EndTime;
}

void EventManager::IsActiveEventByServer(CODE code, Platform::Callback<bool> action) {
    // The server is asked only about an event it has announced; otherwise the answer is false at
    // once, without a request.
    if (GetCloudEventByEventCode(code)) {
        MainThread::EnqueueCoroutine(WebManager::Web().GetServerEventStatusByCode(code, action));
    } else {
        action(false);
    }
}

EVENT::BGMEVENTCODE EventManager::IsCloudEventByEventCodeActive(CODE code) {
    const auto event = GetCloudEventByEventCode(code);
    for (const auto& season : kSeasons) {
        // An announced event overrides the calendar: its Korean message has to equal a season's
        // name. If it matches none, the result is NONE even on a date within a season.
        if (event ? event->Message("ko_KR") == season.name : IsInSeason(season, Clock::LocalNow())) return season.code;
    }
    return EVENT::BGMEVENTCODE::NONE;
}

void EventManager::BirthEventPopupCheck(Action callback) {
    // Set on every call, whether or not the popup follows, and null when there is no such event.
    AdsEvent = GetCloudEventByEventCode(CODE::BIRTH_EVENT);
    const std::string hiddenKey = AdsEvent ? AdsEvent->Parameter("npc") : std::string();
    // The "npc" parameter doubles as the settings key that remembers the popup was hidden; a
    // stored number other than 0 skips it, and so does an event without that parameter.
    if (!hiddenKey.empty() && StoredSettings::GetInt(hiddenKey) == 0) {
        UserInterface::CreateEventImagePopup(callback);
    } else {
        callback();
    }
}

bool EventManager::ShowSpecialPopup(Action callback, const std::string& playerId) {
    for (size_t index = _curActiveSpecialPopup; index < SpecialPopupData.size(); ++index) {
        const SpecialPoupData popup = SpecialPopupData[index];
        if (!IsDue(popup, playerId, Clock::LocalNow())) continue;
        // Advanced before showing, because the popup's callback calls this method again and would
        // otherwise find the same popup. With three popups of which the second is not due, the
        // calls show index 0, then index 2, and the third runs `callback`.
        _curActiveSpecialPopup = index + 1;
        UserInterface::ShowSpecialPopup(popup.KeyValueString, popup.Mode,
                                        [callback, playerId] { ShowSpecialPopup(callback, playerId); });
        return true;
    }
    callback();
    return false;
}

void EventManager::ShowNoticePopupMeta(Action callback) {
    // Starts a new round of special popups; without this, ShowSpecialPopup would go on from where
    // the last round stopped.
    _curActiveSpecialPopup = 0;
    if (NoticePopupData && UI::Popup::EventNoticePopup::CanSeeNoticePop(*NoticePopupData)) {
        UserInterface::ShowAndGetEventPopup(*NoticePopupData, callback);
    } else {
        callback();
    }
}

int EventManager::ApplySkipDayDiscountEvent(int cost) {
    if (!IsActiveEvent(CODE::SKIP_DAY_DISCOUNT)) return cost;
    const float offset = GetCloudEventByEventCode(CODE::SKIP_DAY_DISCOUNT)->GetEventDiscountOffset();
    // Rounded down in the player's favour: a cost of 5 at a rate of 25 is 3.75 and becomes 3. An
    // offset of 1 makes it 0.
    return static_cast<int>(std::floor((1 - offset) * static_cast<float>(cost)));
}

int EventManager::GetOpenDeepStory_DiscountRate() {
    if (!IsActiveEvent(CODE::DEEP_STORY_DISCOUNT)) return 0;
    // The lookup cannot be null here, since IsActiveEvent has just found the event by the same
    // code.
    return GetCloudEventByEventCode(CODE::DEEP_STORY_DISCOUNT)->GetEventDiscountPercentage();
}

bool EventManager::ActiveSeasonalDiscount() { return SeasonalDiscountData.has_value(); }

// Reads 0 without a sale or a whole number. Unlike an event's rate, it is not limited to 0 to 100.
int EventManager::GetSeasonalDiscountRate() { return Text::ParseInt(SaleEntry("rate")).value_or(0); }

std::string EventManager::GetSeasonalDiscountDesc() { return Translation::GetOptional(SaleEntry("keyvaluestring")); }

int EventManager::GetHourGlassCost(eContentType type, eContentValueType valueType, int oldCost) {
    const auto row = _hourGlassTable.find(type);
    const auto column = std::ranges::find(kColumns, valueType, &Column::type);
    if (row == _hourGlassTable.end() || column == std::end(kColumns)) return oldCost;
    const int price = row->second.*column->price;
    // A negative price means that the server set none, so the old cost stands; 0 is a real price
    // and makes the content free.
    return price < 0 ? oldCost : price;
}

bool EventManager::HasHourGlassCost(eContentType type, eContentValueType valueType) {
    // Passing -1 as the old cost makes the fallback recognizable: a result of 0 or more can only
    // have come from the table.
    return GetHourGlassCost(type, valueType, -1) >= 0;
}

ChatroomList::Chatrooms EventManager::MakeIntroDummyChatrooms(const std::shared_ptr<Archive::Script>& archiveScript,
                                                              int maxSection) {
    ChatroomList::Chatrooms rooms;
    // Sections count from 1, so a `maxSection` of 3 gives rooms "1", "2" and "3" of the same
    // script, and 0 gives an empty list.
    for (int section = 1; section <= maxSection; ++section) {
        rooms.push_back(ChatroomList::Chatroom::Make(archiveScript, std::to_string(section), "00:00"));
    }
    return rooms;
}

}  // namespace Nimbra::Event
