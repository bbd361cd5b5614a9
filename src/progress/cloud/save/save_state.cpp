/*
 * Creates, loads, stores and describes a save slot, and works out the times that belong to it. A
 * slot comes from a new game, from a copy of another slot or from a cloud document, whose history
 * lists are tidied as they are read. The game clock rests on `GameStartTimestamp`, which is moved
 * in whole days to change the current day of the game. Loading works on `LoadDay`:
 * `PrepareLoadTime` sets it, and `GetNormalizedLoadDay` turns it into a count of days from 0.
 * Finished rooms go into two short histories, one of times and one of times with room ids, both
 * limited to `kHistoryLength`.
 */
#include "progress/cloud/save/save_state.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/config/constants.h"
#include "foundation/formatter.h"
#include "game_flow/control/special.h"
#include "platform/action.h"
#include "platform/cloud/value.h"
#include "platform/date_time.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/field_table.h"
#include "progress/cloud/save/user.h"
#include "progress/day_list/list_resolver.h"
#include "progress/storage/persistent/arbiter.h"
#include "progress/time_zone/real_time.h"
#include "progress/time_zone/tracker.h"

namespace Nimbra::Cloud::Save {

namespace {

namespace Text = Platform::Text;
using Control::Special;
using Platform::Action;
using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Cloud::Document;
using TimeZone::RealTime;
using TimeZone::Tracker;
using SaveFiles = Storage::Persistent::Arbiter;
namespace DAYS_LIMIT = Constants::DAYS_LIMIT;

// These members describe a load in progress on this device, so they stay out of the cloud document
// but remain in the table for `Describe`.
constexpr FieldOptions kLocalOnly{.inCloud = InCloud::No};
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::size_t kHistoryLength = 3;

constexpr std::tuple kFields{
    Field{"S_ID", &SaveState::S_ID},
    Field{"CreatedBy", &SaveState::CreatedBy},
    Field{"Day", &SaveState::Day},
    Field{"Index", &SaveState::Index},
    Field{"Route", &SaveState::Route},
    Field{"SlotName", &SaveState::SlotName},
    Field{"UTCStartTime", &SaveState::UTCStartTime},
    Field{"GameStartTime", &SaveState::GameStartTime},
    Field{"GameStartTimestamp", &SaveState::GameStartTimestamp},
    Field{"UTCSaveTime", &SaveState::UTCSaveTime},
    Field{"MinutesSkipped", &SaveState::MinutesSkipped},
    Field{"HasUnopenedChatrooms", &SaveState::HasUnopenedChatrooms},
    Field{"PurchasedDays", &SaveState::PurchasedDays},
    Field{"UnopenedCheckpointTime", &SaveState::UnopenedCheckpointTime},
    Field{"S3KeyName", &SaveState::S3KeyName},
    Field{"PreviousS3KeyName", &SaveState::PreviousS3KeyName},
    Field{"IsRouteSkipped", &SaveState::IsRouteSkipped},
    Field{"LoadDay", &SaveState::LoadDay, kLocalOnly},
    // Read on its own: an element that is no whole number is passed over, not taken as a broken document.
    Field{"ChatroomTimestamps", &SaveState::ChatroomTimestamps, {.inCloud = InCloud::WriteOnly}},
    Field{"CTS", &SaveState::CTS},
    Field{"DCS", &SaveState::DCS},
    Field{"IsLoadingNextDay", &SaveState::IsLoadingNextDay, kLocalOnly},
    Field{"ElapsedDays", &SaveState::ElapsedDays, kLocalOnly},
};

// The time stands before the colon: "1700000000:5_2" gives 1700000000. Text that is no number
// gives no value.
std::optional<int> TimeOfEntry(const std::string& entry) { return Text::ParseInt(Text::Split(entry, ':')[0]); }

/// The part after the first separator, up to the next one.
std::string SecondPart(const std::string& text, char separator) {
    // Used twice in a row on a history entry: "1700000000:5_2" split at ':' gives "5_2", and that
    // split at '_' gives "2".
    const auto parts = Text::Split(text, separator);
    return parts.size() > 1 ? parts[1] : "";
}

/// Keeps the first of equal entries, and only those that `isValid` accepts.
template <class T, class Test>
void KeepValidOnce(const std::shared_ptr<std::vector<T>>& entries, Test isValid) {
    if (!entries) return;
    std::set<T> kept;
    // An entry is remembered only after it has passed `isValid`. With times that must be at least
    // 1, [5, 0, 7, 5] becomes [5, 7], and the order stays.
    std::erase_if(*entries, [&](const T& entry) { return !isValid(entry) || !kept.insert(entry).second; });
}

template <class T>
void AppendToHistory(std::vector<T>& history, T entry) {
    // Drops the front entry to make room: [1, 2, 3] and a new 4 give [2, 3, 4].
    if (history.size() >= kHistoryLength) history.erase(history.begin());
    history.push_back(std::move(entry));
}

/// The prologue, and a first day of a single room, can be finished within minutes and leave no entry.
bool KeepsHistoryNow() {
    const auto rooms = ChatroomList::ListResolver::GetChatrooms(DayList::ListResolver::SelectedDay());
    const auto& player = Manager::Player;
    if (!player) return true;
    const bool onFirstDay = player->CurrentScript && player->CurrentScript->Name == Constants::SCRIPT::BASE::FIRST_DAY;
    return !player->IsPrologue() && !(onFirstDay && rooms.size() == 1);
}

/// 0 for a missing time, and for one that does not fit.
int WholeSeconds(std::optional<double> serverTime) {
    // The range is tested before the cast, because converting a `double` that doesn't fit an `int`
    // is undefined. Fractions are cut off, so 12.9 becomes 12, and a NaN fails the comparisons and
    // gives 0.
    return serverTime && *serverTime >= 1 && *serverTime <= std::numeric_limits<int>::max()
               ? static_cast<int>(*serverTime)
               : 0;
}

}  // namespace

std::shared_ptr<SaveState> SaveState::MakeFor(const User& user, int index, int day, const std::string& route,
                                              const NullableText& startTime, std::int64_t startTimestamp,
                                              const std::string& chatroomName) {
    auto state = std::make_shared<SaveState>();
    state->SetId(user.ID, index);
    state->CreatedBy = user.ID;
    state->Day = day;
    state->Index = index;
    state->Route = route;
    // A new slot counts as saved at its start. When `startTime` is unset, both times stay unset.
    state->UTCStartTime = state->UTCSaveTime = startTime;
    state->GameStartTimestamp = startTimestamp;
    state->SlotName = chatroomName;
    state->ChatroomTimestamps = std::make_shared<std::vector<int>>();
    state->CTS = std::make_shared<std::vector<std::string>>();
    return state;
}

std::shared_ptr<SaveState> SaveState::MakeFor(const User& user, int index, int day, const NullableText& slotName,
                                              const SaveState& old) {
    auto state = std::make_shared<SaveState>(old);
    state->SetId(user.ID, index);
    state->CreatedBy = user.ID;
    state->Day = day;
    state->Index = index;
    state->SlotName = slotName;
    state->UTCSaveTime = RealTime::GetUtcNowString();
    // The new slot must not point to the save file of the slot it was copied from.
    state->S3KeyName.Unset();
    state->PreviousS3KeyName.Unset();
    // A load that was under way in the old slot doesn't carry over to the copy.
    state->IsLoadingNextDay = false;
    state->ElapsedDays.reset();
    return state;
}

std::shared_ptr<SaveState> SaveState::MakeNewGame(const User& user, const std::string& route) {
    // The unset start time and the timestamp 0 are filled in by the next line. `UTCSaveTime` stays
    // unset, which `PrepareLoadTime` takes as a game that was not saved yet.
    auto state = MakeFor(user, 0, 1, route, NullableText(), 0, "save data");
    state->InitNewStartTime(user.GetTimeZone());
    return state;
}

std::shared_ptr<SaveState> SaveState::ConvertLoadedStateToZero(const User& user, const SaveState& loaded) {
    // Slot index, day and name stay those of `loaded`. The owner, the id and the save time are
    // renewed, and the S3 keys and the loading state are cleared.
    return MakeFor(user, loaded.Index, loaded.Day, loaded.SlotName, loaded);
}

std::shared_ptr<SaveState> SaveState::InitFromRemoteDocument(const Document& document) {
    auto state = std::make_shared<SaveState>();
    ReadDocument(document, *state, kFields);
    // `LoadDay` is a local member, so the table doesn't fill it from the cloud. It comes from the
    // `ElapsedDays` attribute here, or is 0 without one.
    state->LoadDay = Platform::Cloud::Attribute(document, "ElapsedDays").AsInt().value_or(0);
    if (const auto times = document.find("ChatroomTimestamps"); times != document.end()) {
        state->ChatroomTimestamps = std::make_shared<std::vector<int>>(times->second.AsInts());
    }
    KeepValidOnce(state->ChatroomTimestamps, [](int time) { return time >= 1; });
    KeepValidOnce(state->CTS, [](const std::string& entry) {
        if (entry.empty()) return false;
        const auto time = TimeOfEntry(entry);
        // An entry without a readable time fails the whole load, while an empty one or one with a
        // time below 1 is just dropped: "abc:5_2" throws, "0:5_2" disappears.
        if (!time) throw std::runtime_error("Not a valid history entry: " + entry);
        return *time >= 1;
    });
    return state;
}

Document SaveState::ToDocument() const { return WriteDocument(*this, kFields); }

void SaveState::Describe(Platform::Nrbf::Fields& fields) { DescribeMembers(fields, *this, kFields); }

// User "abc" and slot 2 give "abc_2". Slots of one user differ only in the index.
std::string SaveState::BuildId(const std::string& userId, int index) { return userId + "_" + std::to_string(index); }

void SaveState::SetId(const std::string& userId, int index) { S_ID = BuildId(userId, index); }

std::string SaveState::ToString() const {
    return Text::Format(
        "[SaveState: S_ID={0}, CreatedBy={1}, Day={2}, Index={3}, Route={4}, SlotName={5}, UTCStartTime={6}, "
        "GameStartTime={7}, GameStartTimestamp={8}, UTCSaveTime={9}, MinutesSkipped={10}, HasUnopenedChatrooms={11}, "
        "PurchasedDays={12}, UnopenedCheckpointTime={13}, S3KeyName={14}, PreviousS3KeyName={15}, "
        "IsRouteSkipped={16}, LoadDay={17}, ChatroomTimestamps={18}, CTS={19}, DCS={20}, IsLoadingNextDay={21}, "
        "ElapsedDays={22}]",
        S_ID, CreatedBy, Day, Index, Route, SlotName, UTCStartTime, GameStartTime, GameStartTimestamp, UTCSaveTime,
        MinutesSkipped, HasUnopenedChatrooms, PurchasedDays, UnopenedCheckpointTime, S3KeyName, PreviousS3KeyName,
        IsRouteSkipped, LoadDay, ChatroomTimestamps ? ListText(*ChatroomTimestamps) : "", CTS ? ListText(*CTS) : "",
        DCS, IsLoadingNextDay, ElapsedDays);
}

void SaveState::InitNewStartTime(TimeSpan zoneOffset) {
    // One reading of the clock serves both values, so the UTC text and the local timestamp mean
    // the same moment.
    const DateTime now = RealTime::GetUtcNow(false);
    UTCStartTime = RealTime::ParseDateToString(now);
    GameStartTimestamp = RealTime::ConvertLocalDateTimeToLocalTimestamp(now + zoneOffset);
}

// Changes only the value in memory; `UpdateGameStartTime` also stores it. A negative count moves
// the start back, and 3 days add 259,200 seconds.
void SaveState::MoveGameStartTime(int days) { GameStartTimestamp += days * kSecondsPerDay; }

void SaveState::UpdateGameStartTime(int days) {
    MoveGameStartTime(days);
    SaveFiles::Store({Storage::Persistent::SaveFile::SaveState});
}

// Moves the start so that today becomes the given day, counted from 0, and keeps its time of day.
// With a start on the 1st at 10:00, today the 8th and day 3, the target is the 5th: the start
// becomes the 5th at 10:00 and the result is 4, if the limit allows it.
int SaveState::RealignGameStartTimeToDay(int normalizedDay, const Action& callback) {
    const DateTime start = RealTime::ConvertLocalTimestampToLocalDateTime(GameStartTimestamp);
    const DateTime targetDate = Tracker::GetLocalGameTime().AddDays(-normalizedDay).Date();
    // The start only moves forward. A target on or before its present date leaves it alone, and
    // the result is then 0.
    if (normalizedDay >= 0 && targetDate > start.Date()) {
        GameStartTimestamp = RealTime::ConvertLocalDateTimeToLocalTimestamp(targetDate + start.TimeOfDay());
    }
    callback();
    // Counts from `start`, read before the move, so the result is the distance to the old date.
    // The callback has already run by then.
    return std::clamp((targetDate - start.Date()).Days(), 0, DAYS_LIMIT::ORIGINAL_MAX_DAY);
}

int SaveState::PrepareLoadTime() {
    // The clamp comes before the extra day, so the result can be one above `ORIGINAL_MAX_DAY`. Day
    // 4 saved at 22:00 gives 5 when loaded at 09:00, and 4 when loaded at 23:00.
    LoadDay = std::clamp(Day, 1, DAYS_LIMIT::ORIGINAL_MAX_DAY);
    if (!UTCSaveTime.empty()) LoadDay += CalculateLoadDayDifference(UTCSaveTime);
    return LoadDay;
}

int SaveState::CalculateLoadDayDifference(const std::string& utcSaveTime) {
    // Only the times of day are compared, not the dates. An earlier clock time than at the save
    // means that midnight has to pass before the game can go on from there, which costs one day
    // however long ago the save was.
    return Tracker::GetLocalGameTime().TimeOfDay() < Tracker::ConvertUtcToLocalTime(utcSaveTime).TimeOfDay() ? 1 : 0;
}

int SaveState::GetNormalizedLoadDay() const {
    // `LoadDay` counts from 1, the result from 0: 5 gives 4, up to the limit of the route. Below 2
    // there is no earlier day to count, and `PurchasedDays` is used.
    if (LoadDay < 2) return PurchasedDays;
    if (Special::CheckSpecialSpcSpfRoute()) return std::min(LoadDay - 1, DAYS_LIMIT::CHRISTMAS_MAX_DAY);
    return std::min(LoadDay - 1,
                    Special::IsPlayingIvrelRoute() ? DAYS_LIMIT::IVREL_AFTER_MAX_DAY : DAYS_LIMIT::ORIGINAL_MAX_DAY);
}

void SaveState::TryAppendServerTimeAndChatroomId(std::optional<double> serverTime, const std::string& roomId) {
    if (!KeepsHistoryNow()) return;
    if (!CTS) CTS = std::make_shared<std::vector<std::string>>();
    const int time = WholeSeconds(serverTime);
    // Despite its name, the test is true when the entry may be added. A missing server time has
    // become 0 by now and fails it.
    if (IsContatinsCts(time, roomId)) AppendToHistory(*CTS, std::to_string(time) + ":" + roomId);
}

void SaveState::TryAppendServerTime(std::optional<double> serverTime) {
    if (!KeepsHistoryNow()) return;
    if (!ChatroomTimestamps) ChatroomTimestamps = std::make_shared<std::vector<int>>();
    const int time = WholeSeconds(serverTime);
    // Skips a time that is already there, so reporting the same moment twice doesn't push an older
    // one out.
    if (time >= 1 && !std::ranges::count(*ChatroomTimestamps, time)) AppendToHistory(*ChatroomTimestamps, time);
}

std::vector<int> SaveState::GetCtsTimestamps() const {
    std::vector<int> times;
    for (const auto& entry : GetChatTimestamps()) times.push_back(TimeOfEntry(entry).value_or(0));
    // Sorts the copy, not the history. The positions therefore needn't match those of
    // `GetCtsChatroomIds`, which keeps the order of the entries.
    std::ranges::sort(times);
    return times;
}

std::vector<std::string> SaveState::GetCtsChatroomIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : GetChatTimestamps()) ids.push_back(SecondPart(entry, ':'));
    return ids;
}

std::vector<int> SaveState::GetCtsChatroomId_Sections() const {
    std::vector<int> sections;
    // The number after the underscore of the room id, so "5_2" gives 2. An id without such a
    // number gives 0, which keeps one result for each entry.
    for (const auto& id : GetCtsChatroomIds()) sections.push_back(Text::ParseInt(SecondPart(id, '_')).value_or(0));
    return sections;
}

bool SaveState::IsContatinsCts(int timestamp, const std::string& roomId) const {
    // True for a usable time when neither the room nor the time is in the history yet. A room
    // finished again is thus not entered a second time while its entry remains.
    return timestamp >= 1 && !std::ranges::count(GetCtsChatroomIds(), roomId) &&
           !std::ranges::count(GetCtsTimestamps(), timestamp);
}

std::vector<int> SaveState::GetChatroomTimestamps() {
    if (!ChatroomTimestamps) return {};
    // Sorts the stored list itself, which is why the method isn't `const`. `AppendToHistory` drops
    // the front entry, so after this call that is the earliest time.
    std::ranges::sort(*ChatroomTimestamps);
    return *ChatroomTimestamps;
}

int SaveState::GetLastChatroomTimestamp() {
    const auto times = GetChatroomTimestamps();
    // With up to three times this is the latest: [10, 20] gives 20. No times give 0.
    return times.empty() ? 0 : times[std::min(times.size(), kHistoryLength) - 1];
}

std::vector<std::string> SaveState::GetChatTimestamps() const { return CTS ? *CTS : std::vector<std::string>(); }

void SaveState::TryClearChatTimestamps() {
    // Empties the lists but keeps them; one that is missing stays missing, and the next append
    // creates it.
    if (ChatroomTimestamps) ChatroomTimestamps->clear();
    if (CTS) CTS->clear();
}

std::string SaveState::BuildS3Path(std::optional<int> slot) const {
    // The time in the name gives saves made in different seconds their own files, such as
    // "2-1700000000.zip" for slot 2. An earlier file of the slot isn't overwritten.
    return Text::Format("{0}/{1}/{2}-{3}.zip", Constants::AWS::S3::DIRECTORY::SAVE_DATA, Manager::GetUserId(),
                        slot.value_or(Index), RealTime::ConvertUtcDateToUtcTimestamp(RealTime::GetUtcNow(false)));
}

std::string SaveState::GetLegacyS3Key(const std::string& userId) const {
    // Without a time in the name there is one file for each slot of a user, such as "2.zip".
    return Text::Format("{0}/{1}/{2}.zip", Constants::AWS::S3::DIRECTORY::SAVE_DATA, userId, Index);
}

std::string SaveState::GetSafeS3Key(const std::string& userId) const {
    // Slots without a valid key of their own fall back to the fixed name by slot index.
    if (HasValidS3Key()) return S3KeyName;
    return GetLegacyS3Key(userId);
}

std::string SaveState::GetPrettyDay(std::optional<int> day) const {
    // A day above `ORIGINAL_MAX_DAY` is shown as that limit, including the one extra day that
    // `PrepareLoadTime` can add.
    return Formatter::MakeOrdinalNumber(std::min(day.value_or(Day), DAYS_LIMIT::ORIGINAL_MAX_DAY)) + " DAY";
}

std::string SaveState::GetPrettySaveTime() const {
    return Tracker::ConvertUtcToLocalTime(UTCSaveTime).Format("MM/dd HH:mm");
}

std::string SaveState::GetPrettyLoadSaveTime() const {
    // A slot that was not saved yet shows no text instead of a day without a time.
    if (UTCSaveTime.empty()) return "";
    return GetPrettyDay() + " " + Tracker::ConvertUtcToLocalTime(UTCSaveTime).Format("HH:mm");
}

std::string SaveState::GetPrettyLoadLoadTime(int day) const {
    // Joins the given day with the present clock time, while `GetPrettyLoadSaveTime` shows the
    // saved day and the time of the save.
    return GetPrettyDay(day) + " " + Tracker::GetLocalGameTime().Format("HH:mm");
}

}  // namespace Nimbra::Cloud::Save
