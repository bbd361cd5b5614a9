#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/chatroom_list/chatroom_options.h"
#include "foundation/control/comparison_target.h"
#include "foundation/control/route_check_story_item.h"
#include "foundation/timeline_fwd.h"
#include "platform/date_time.h"
#include "platform/ordered_map.h"
#include "script_engine/archive/script.h"

namespace Nimbra::ChatroomList {

/// One chat of the timeline: a section of a script that opens at a time of day. Shared, and compared with Equals.
class Chatroom : public std::enable_shared_from_this<Chatroom> {
public:
    using HeartVariants = Platform::OrderedMap<ChatroomPtr, Control::ComparisonTarget>;
    using RouteVariants = Platform::OrderedMap<std::string, ChatroomPtr>;

    Chatroom() = default;
    Chatroom(std::shared_ptr<Archive::Script> archiveScript, std::string section, const std::string& startTime,
             ChatroomOptions options = {});
    Chatroom(const Chatroom&) = delete;
    Chatroom& operator=(const Chatroom&) = delete;
    virtual ~Chatroom() = default;

    static ChatroomPtr Make(std::shared_ptr<Archive::Script> archiveScript, std::string section,
                            const std::string& startTime, ChatroomOptions options = {});
    /// The call that follows a section of the script; null for an empty section. A section that a call cannot read
    /// throws.
    static std::shared_ptr<Phone::IncomingCall> MakeCall(const std::shared_ptr<Archive::Script>& script,
                                                         const std::string& section);
    /// Hours, ":" and minutes. Anything else is logged and reads as midnight.
    static Platform::TimeSpan ParseTime(const std::string& formattedTime);

    ChatroomPtr SetRouteCheckStory(std::string orignRoute, std::string currentRoute, std::string storyTitle);
    ChatroomPtr SetHeartChatrooms(HeartVariants map);
    ChatroomPtr SetSpecialRouteChatrooms(RouteVariants map);
    ChatroomPtr SetDummyChatroomNextCheckPoint(bool isCheckPoint);

    bool HasNormalMode() const { return !Title.empty() || !Participants.empty(); }
    bool HasStoryMode() const { return !StoryTitle.empty() || !StoryParticipants.empty(); }
    bool CheckDummyChatroom() const { return Title.empty() && !HasStoryMode(); }
    bool IsDummyStoryChatroom() const { return Title.empty() && !StoryTitle.empty(); }
    bool HasRouteCheckpoint() const { return !RouteCheckpoint.empty(); }
    bool HasHeartroomNextCheckpoint() const { return NextChatroomIsCheckPoint; }
    bool HasAbsentPhoneCall() const { return AbsentPhoneCall != nullptr; }
    bool HasChristmasEnding() const;
    int GetStartHour() const { return StartTime.Hours(); }
    std::string GetFormattedStartTime() const;
    std::string GetLocalizedTitle() const;
    /// The participants' names, joined with ", ".
    std::string BuildTitle() const;
    std::string FindFirstParticipant() const;
    /// The script's name; empty for a room without a script, such as a party room.
    std::string ScriptName() const { return ArchiveScript ? ArchiveScript->Name : std::string(); }
    /// The scripts that the room can play: its own, or a party's two endings.
    virtual std::vector<std::string> PlayableScriptNames() const { return {ScriptName()}; }
    /// Null for an ordinary room.
    virtual const Partyroom* AsParty() const { return nullptr; }
    /// The digits of the section as a number. A section without any is bad data, and throws.
    int ParseSection() const;
    /// The section as a number, bearing one trailing letter; anything else throws.
    int BuildSafeNumericSection() const;
    bool IsPreviousDayAndSection(int day, int section) const;
    bool IsSameSection(const ChatroomPtr& otherChatroom) const;
    std::string ResolveStoryTitleByRoute(const std::string& route) const;
    /// When the room opens in a play-through that started at the local time `refTime`.
    Platform::DateTime ConvertStartTimeToLocalDateTime(Platform::DateTime refTime) const;

    /// Same section, day, script name and title. A room without a script equals nothing.
    bool Equals(const Chatroom& other) const { return Day == other.Day && EqualsIgnoringDay(other); }
    bool Equals(const ChatroomPtr& other) const { return other && Equals(*other); }
    bool EqualsIgnoringDay(const Chatroom& other) const;
    virtual std::string ToString() const;

    // These read the signed-in player's progress.
    bool HasPassedRouteCheckpoint() const;
    bool HasPassedVN() const;
    std::shared_ptr<Phone::IncomingCall> ResolveIncomingCallByRoute(const std::string& route,
                                                                    bool HasAbsentIncomingCall = false) const;
    bool IsLastAvalibleChatroom() const;
    bool IsForfeited() const;
    void RefreshStoryTitle();
    void ForceTitleRefresh();

    // Names of the assets that the room's scenes need. A list is empty when the tables have none.
    static std::string VoiceNameExceptionCheck(const std::string& filename, const std::string& voiceBundlePrefix = {});
    static std::string CgNameExceptionCheck(const std::string& filename);
    static std::string GetExtraBundleName(const std::string& bundleName, const std::string& section);
    static std::string BuildCgBundleSubname(const std::string& eScript, const std::string& eSection);
    static std::string GetVoiceBundleName(const std::string& eScript, const std::string& eSection,
                                          bool isParticipating = true);
    static std::string GetCgBundleName(const std::string& eScript, const std::string& eSection, bool isVn = false);
    static std::vector<std::string> GetBgBundleName(const std::string& eScript, const std::string& eSection);
    /// The key into the music map.
    static std::string GetBgmBundleName(const std::string& eScript, const std::string& eSection,
                                        bool isParticipating = true, bool isVn = false);
    std::string BuildCgBundleSubname(bool isVn) const;
    std::string GetVoiceBundleName(bool isParticipating = true) const;
    std::vector<std::string> GetCgBundleName(bool isVn = false) const;
    std::vector<std::string> GetBgBundleName(bool isVn = false) const;
    /// Track names. A template only so that two text literals choose the static form.
    template <std::same_as<bool> Flag = bool>
    std::vector<std::string> GetBgmBundleName(Flag isVn = false, Flag isParticipating = true) const {
        return BgmTracks(isVn, isParticipating);
    }

    /// The room being entered or played.
    static inline ChatroomPtr ActiveChatroom;

    /// Rooms that take this one's place on a special route, by hearts and by route code. A room has at most one
    /// table; an empty one is still a table, and hides the room.
    std::optional<HeartVariants> HeartChatroom;
    std::optional<RouteVariants> SpecailRouteChatRooms;
    std::shared_ptr<Archive::Script> ArchiveScript;
    std::vector<std::string> Participants;
    std::vector<std::string> LateParticipants;
    std::string Section;
    /// Empty when the room has no story part.
    std::string StorySection;
    /// A translation key.
    std::string Title;
    /// Translated.
    std::string StoryTitle;
    std::string DefaultStoryTitle;
    /// The key behind StoryTitle.
    std::string OriginalStoryTitle;
    std::vector<std::string> StoryParticipants;
    std::string RouteCheckpoint;
    std::shared_ptr<Phone::IncomingCall> PhoneCall;
    std::shared_ptr<Phone::IncomingCall> AbsentPhoneCall;
    std::vector<std::shared_ptr<StoryBranch>> StoryBranches;
    Platform::TimeSpan StartTime;
    /// 0 until a day takes the room.
    int Day = 0;
    Control::RouteCheckStoryItem RouteCheckStory;
    bool NextChatroomIsCheckPoint = false;
    bool IgnoreLateParticipantMerge = false;
    bool OnHackerEffect = false;
    bool SingleVNIncommingCall = false;
    std::string ChatListButtonType;
    /// Sort group in the replay lists.
    int GroupId = 0;
    /// The room's group in the data table; empty for a room made in code.
    std::string ChatRoomName;

private:
    const StoryBranch* FindBranch(const std::string& route) const;
    std::vector<std::string> BgmTracks(bool isVn, bool isParticipating) const;
};

}  // namespace Nimbra::ChatroomList
