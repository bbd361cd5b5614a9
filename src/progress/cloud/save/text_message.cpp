/*
 * Keeps one message thread: which lines it holds, from when each may be shown, and which hearts
 * were granted. Lines enter with a stored UTC time, and the queries compare those times with the
 * present. Two orders matter here: the map keeps insertion order, which the viewing methods
 * follow, while only the sorted list and the latest uid taken from it go by time.
 */
#include "progress/cloud/save/text_message.h"

#include <algorithm>

#include "platform/date_time.h"
#include "platform/text.h"
#include "progress/cloud/save/field_table.h"
#include "progress/cloud/sub_manager/text_message_script_system.h"
#include "progress/time_zone/real_time.h"

namespace Nimbra::Cloud::Save {

namespace {

namespace Text = Platform::Text;
using Platform::DateTime;
using SubManager::TextMessageScriptSystem;
using TimeZone::RealTime;

constexpr std::tuple kFields{
    Field{"Npc", &TextMessage::Npc},
    Field{"Section", &TextMessage::Section},
    Field{"IsPresent", &TextMessage::IsPresent},
    Field{"AnticipatingMessage", &TextMessage::AnticipatingMessage},
    Field{"Seen", &TextMessage::Seen},
    Field{"DatedUids", &TextMessage::DatedUids},
    Field{"HeartUids", &TextMessage::HeartUids},
    Field{"Numbering", &TextMessage::Numbering},
};

}  // namespace

void TextMessage::Describe(Platform::Nrbf::Fields& fields) {
    // As for a script record: a thread read without a numbering holds former ids alone.
    if (fields.IsReading()) Numbering = 0;
    DescribeMembers(fields, *this, kFields);
    if (!fields.IsReading() || Numbering >= LineIds::kNumbering) return;
    // An unset map stays unset, since HasValidUids tells it apart from an empty one.
    if (DatedUids.IsSet()) {
        DatedUidMap current;
        // The uid is the key, so the map is rebuilt entry by entry, which also keeps the insertion
        // order the viewing methods rely on.
        for (const auto& [uid, time] : DatedUids) current.emplace(LineIds::Current(uid), time);
        DatedUids = std::move(current);
    }
    for (auto& uid : HeartUids) uid = LineIds::Current(uid);
    Numbering = LineIds::kNumbering;
}

void TextMessage::AppendDatedUidDirectly(const std::string& uid) {
    if (!uid.empty()) DatedUids.emplace(uid, RealTime::GetUtcNowString());
}

// A uid already present keeps its stored time. With "a" held and "a" and "b" coming in, only "b"
// is added and the result is 1. The map is set afterwards even if nothing came in.
int TextMessage::AppendDatedUidsFromCollection(const DatedUidMap& datedUids) {
    DatedUids.Ensure();
    int added = 0;
    for (const auto& [uid, time] : datedUids) {
        if (DatedUids.emplace(uid, time).second) ++added;
    }
    return added;
}

std::vector<Storage::Temporary::Heart> TextMessage::AppendNeededHearts(
    const std::vector<Storage::Temporary::Heart>& hearts) {
    HeartUids.Ensure();
    std::vector<Storage::Temporary::Heart> needed;
    for (const auto& heart : hearts) {
        if (HasHeartUid(heart.Uid)) continue;
        // Recorded at once, so a uid repeated within the same input is returned a single time, and
        // a second call with the same hearts returns none.
        HeartUids.push_back(heart.Uid);
        needed.push_back(heart);
    }
    return needed;
}

// Not const, because Ensure may have to create the list first.
bool TextMessage::HasHeartUid(const std::string& uid) { return std::ranges::count(HeartUids.Ensure(), uid) > 0; }

std::vector<DatedUid> TextMessage::GetSortDatedUids() const {
    std::vector<DatedUid> sorted(DatedUids.begin(), DatedUids.end());
    // The sort is stable: lines with equal times stay in insertion order, so GetLatestUid picks
    // the one added last.
    std::ranges::stable_sort(sorted, {}, [](const DatedUid& line) { return RealTime::ParseStringToDate(line.second); });
    return sorted;
}

std::string TextMessage::GetLatestUid() const { return DatedUids.empty() ? "" : GetSortDatedUids().back().first; }

DatedUid TextMessage::ResolveLatestViewableDatedUid() {
    const DateTime now = RealTime::GetUtcNow();
    // The lines are written again only where a short uid is repaired, not at every reading.
    if (DatedUids.IsSet() && TextMessageScriptSystem::NeedsCorrection(DatedUids))
        DatedUids = TextMessageScriptSystem::CorrectionUid(DatedUids);
    // Points into the map, so it is taken only after the repair above has replaced the contents.
    const DatedUid* latest = nullptr;
    for (const auto& line : DatedUids) {
        // The first line still to come ends the search, even if a later one is due. With times
        // 10:00, 10:05 and 10:03, at 10:04 the result is the first line. A line whose time equals
        // now is still held back.
        if (now <= RealTime::ParseStringToDate(line.second)) break;
        latest = &line;
    }
    // Before its first line, a thread shows nothing, as of now.
    return latest ? *latest : DatedUid{"", RealTime::ParseDateToString(now)};
}

std::string TextMessage::GetLatestViewableUid() { return ResolveLatestViewableDatedUid().first; }

std::optional<DateTime> TextMessage::GetLastestViewableDate() {
    const auto [uid, time] = ResolveLatestViewableDatedUid();
    // The empty uid marks that no line is due; the time beside it is merely the present one.
    if (uid.empty()) return std::nullopt;
    return RealTime::ParseStringToDate(time);
}

DateTime TextMessage::ResolveDateTimeFromLine(const std::string& uid) const {
    if (DatedUids.empty()) return RealTime::GetUtcNow();
    const std::string* time = uid.empty() ? nullptr : DatedUids.Find(uid);
    // An empty or unknown uid falls back to the line added last, which exists because the empty
    // map has returned above.
    return RealTime::ParseStringToDate(time ? *time : std::prev(DatedUids.end())->second);
}

bool TextMessage::IsNewTextMessageAvailable() const {
    // The empty check is needed: for an empty map the other method returns its own reading of the
    // clock, which could differ from the one taken here. Otherwise the thread counts as new once
    // the time of its last added line has passed.
    return !DatedUids.empty() && RealTime::GetUtcNow() > ResolveDateTimeFromLine();
}

// A thread already seen counts as unread again while AnticipatingMessage is set.
bool TextMessage::IsUnread() const { return (!Seen || AnticipatingMessage) && IsNewTextMessageAvailable(); }

std::string TextMessage::ToString() const {
    return Text::Format(
        "[TextMessage: Npc={0}, Section={1}, IsPresent={2}, AnticipatingMessage={3},Seen={4}, DatedUids={5}, "
        "HeartUids={6}]",
        Npc, Section, IsPresent, AnticipatingMessage, Seen, ListText(DatedUids.Keys()), ListText(HeartUids));
}

}  // namespace Nimbra::Cloud::Save
