/*
 * Builds the timeline's chat rooms and answers questions about their titles, sections and opening
 * times. The constructor turns ChatroomOptions into fields, translating the story title and
 * creating the phone calls; the chained setters then add route and heart variants. Day is not set
 * here, though the day comparisons and the conversion to a local date rest on it.
 */
#include "foundation/chatroom_list/chatroom.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/chatroom_list/story_branch.h"
#include "foundation/data_model/nx_data_table.h"
#include "foundation/localization/translation.h"
#include "platform/log.h"
#include "script_engine/phone/incoming_call.h"
#include "story_tables/config/class_constants.h"

namespace Nimbra::ChatroomList {

namespace Text = Platform::Text;
using Localization::Translation;

constexpr int kLatestDayOffset = 20;

// Members initialise in the order the class declares them, and two steps rely on it: StoryTitle is
// translated before `options.storyTitle` is moved away, and ArchiveScript is filled before
// MakeCall uses it. Keep that order when moving fields in the header.
Chatroom::Chatroom(std::shared_ptr<Archive::Script> archiveScript, std::string section, const std::string& startTime,
                   ChatroomOptions options)
    : ArchiveScript(std::move(archiveScript)),
      Participants(std::move(options.participants)),
      LateParticipants(std::move(options.lateParticipants)),
      Section(std::move(section)),
      Title(std::move(options.title)),
      StoryTitle(Translation::Get(options.storyTitle)),
      DefaultStoryTitle(StoryTitle),
      OriginalStoryTitle(std::move(options.storyTitle)),
      StoryParticipants(std::move(options.storyParticipants)),
      RouteCheckpoint(std::move(options.routeCheckpoint)),
      PhoneCall(MakeCall(ArchiveScript, options.incomingCallSection)),
      AbsentPhoneCall(MakeCall(ArchiveScript, options.absentIncomingCallSection)),
      StoryBranches(std::move(options.storyBranches)),
      StartTime(ParseTime(startTime)),
      IgnoreLateParticipantMerge(options.ignoreAbsentPrticipants),
      OnHackerEffect(options.onHackerEffect),
      SingleVNIncommingCall(options.singleVNIncommingCall),
      ChatListButtonType(std::move(options.chatListButtonType)),
      GroupId(options.groupId),
      ChatRoomName(std::move(options.chatRoomName)) {
    // Waits for the body because HasStoryMode reads StoryTitle and StoryParticipants. Section "3"
    // gets the story section "3_story".
    if (HasStoryMode()) StorySection = Section + "_story";
}

ChatroomPtr Chatroom::Make(std::shared_ptr<Archive::Script> archiveScript, std::string section,
                           const std::string& startTime, ChatroomOptions options) {
    return std::make_shared<Chatroom>(std::move(archiveScript), std::move(section), startTime, std::move(options));
}

std::shared_ptr<Phone::IncomingCall> Chatroom::MakeCall(const std::shared_ptr<Archive::Script>& script,
                                                        const std::string& section) {
    // Having no call is normal, so this returns before the missing script is logged as an error.
    if (section.empty()) return nullptr;
    // The call reads the section itself, and refuses one that names no place.
    if (script) return std::make_shared<Phone::IncomingCall>(script->Name, section);
    Platform::Log::Error("The call \"{}\" has no script.", section);
    return nullptr;
}

Platform::TimeSpan Chatroom::ParseTime(const std::string& formattedTime) {
    const auto parts = Text::Split(formattedTime, Config::ClassConstants::CHATROOM_LIST::TIME_DELIMITER);
    const auto hours = Text::ParseInt(parts[0]);
    // A lone "7" has no minutes, so it fails the check below and reads as midnight.
    const auto minutes = parts.size() > 1 ? Text::ParseInt(parts[1]) : std::nullopt;
    // "07:30" becomes 7 * 60 + 30 = 450 minutes.
    if (hours && minutes) return Platform::TimeSpan::FromMinutes(*hours * 60.0 + *minutes);
    Platform::Log::Error("{} is not a valid format for a Chatroom instance.", formattedTime);
    return {};
}

// Returns the room itself for chaining, as the other setters do. That needs a room already owned
// by a shared_ptr, as Make provides; on any other, shared_from_this throws std::bad_weak_ptr.
ChatroomPtr Chatroom::SetRouteCheckStory(std::string orignRoute, std::string currentRoute, std::string storyTitle) {
    RouteCheckStory = {std::move(orignRoute), std::move(currentRoute), std::move(storyTitle)};
    return shared_from_this();
}

ChatroomPtr Chatroom::SetHeartChatrooms(HeartVariants map) {
    HeartChatroom = std::move(map);
    return shared_from_this();
}

ChatroomPtr Chatroom::SetSpecialRouteChatrooms(RouteVariants map) {
    SpecailRouteChatRooms = std::move(map);
    return shared_from_this();
}

ChatroomPtr Chatroom::SetDummyChatroomNextCheckPoint(bool isCheckPoint) {
    NextChatroomIsCheckPoint = isCheckPoint;
    return shared_from_this();
}

bool Chatroom::HasChristmasEnding() const {
    return ArchiveScript && DataModel::NXDataTable::HasChristmasEnding(ArchiveScript->Name);
}

std::string Chatroom::GetFormattedStartTime() const { return StartTime.Format("hh\\:mm"); }

std::string Chatroom::GetLocalizedTitle() const { return Translation::Get(Title); }

std::string Chatroom::BuildTitle() const {
    std::vector<std::string> names;
    for (const auto& code : Participants) names.push_back(Translation::Get("name." + code));
    return Text::Join(", ", names);
}

// Late participants are consulted only when nobody is on time; with neither, the result is empty.
std::string Chatroom::FindFirstParticipant() const {
    if (!Participants.empty()) return Participants.front();
    return LateParticipants.empty() ? std::string() : LateParticipants.front();
}

int Chatroom::ParseSection() const {
    std::string digits = Section;
    // Drops everything but digits wherever it stands, so "12b" gives 12 and "3a_4" gives 34.
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    const auto number = Text::ParseInt(digits);
    if (!number) throw std::invalid_argument("The section \"" + Section + "\" holds no number.");
    return *number;
}

int Chatroom::BuildSafeNumericSection() const {
    auto number = Text::ParseInt(Section);
    // Cuts one character and tries again: "12b" gives 12, while "12ab" leaves "12a" and throws. An
    // empty section stays empty here and throws as well.
    if (!number) number = Text::ParseInt(Section.substr(0, Section.size() - 1));
    if (!number) throw std::invalid_argument("Unable to parse " + Section + " into a valid numeric value.");
    return *number;
}

bool Chatroom::IsPreviousDayAndSection(int day, int section) const {
    // The given section itself is included: for day 2 and section 5, a room of day 2 with section
    // 5 passes and one with section 6 does not. ParseSection runs only when the days are equal, so
    // a section without digits throws only then.
    return Day < day || (Day == day && section >= ParseSection());
}

bool Chatroom::IsSameSection(const ChatroomPtr& otherChatroom) const {
    // Looser than Equals: script and title are ignored, so rooms of different scripts can match.
    return otherChatroom && otherChatroom->Section == Section && otherChatroom->Day == Day;
}

const StoryBranch* Chatroom::FindBranch(const std::string& route) const {
    for (const auto& branch : StoryBranches) {
        // The first match wins, whatever its case. The pointer belongs to StoryBranches and is
        // valid only while the room keeps that branch.
        if (Text::EqualsIgnoreCase(branch->Route, route)) return branch.get();
    }
    return nullptr;
}

std::string Chatroom::ResolveStoryTitleByRoute(const std::string& route) const {
    const auto* branch = FindBranch(route);
    return branch ? branch->Title : StoryTitle;
}

Platform::DateTime Chatroom::ConvertStartTimeToLocalDateTime(Platform::DateTime refTime) const {
    // Date() drops the time at which play began. A start on 3 May at 14:20 puts a 07:30 room of
    // day 3 on 5 May at 07:30. The clamp makes day 0, a room not yet placed, open on the first
    // date like day 1, and holds day 30 at 20 days after the start.
    return refTime.Date() +
           Platform::TimeSpan(std::clamp(Day - 1, 0, kLatestDayOffset), StartTime.Hours(), StartTime.Minutes(), 0);
}

bool Chatroom::EqualsIgnoringDay(const Chatroom& other) const {
    // Both scripts are tested before their names are read, so a room without one does not even
    // equal itself.
    return ArchiveScript && other.ArchiveScript && Section == other.Section &&
           ArchiveScript->Name == other.ArchiveScript->Name && Title == other.Title;
}

std::string Chatroom::ToString() const {
    return Text::Format(
        "[Chatroom: ArchiveScript={0}, Participants={1}, LateParticipants={2},Section={3}, StorySection={4}, "
        "Title={5}, StoryTitle={6}, StoryParticipants={7},RouteCheckpoint={8}, PhoneCall={9}, StoryBranches={10}, "
        "StartTime={11}, Day={12}]",
        ArchiveScript ? ArchiveScript->ToString() : "", Text::Join("|", Participants),
        Text::Join("|", LateParticipants), Section, StorySection, Title, StoryTitle, Text::Join("|", StoryParticipants),
        RouteCheckpoint, PhoneCall ? PhoneCall->ToString() : "", StoryBranches.size(), StartTime, Day);
}

void Chatroom::ForceTitleRefresh() {
    // Replaces StoryTitle alone; DefaultStoryTitle keeps the title from construction. Without a
    // route check title, nothing changes.
    if (!RouteCheckStory.StroyTitle.empty()) StoryTitle = Translation::Get(RouteCheckStory.StroyTitle);
}

}  // namespace Nimbra::ChatroomList
