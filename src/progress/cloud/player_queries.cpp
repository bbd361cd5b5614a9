/*
 * Answers questions about the player's progress and keeps the list of played scripts. Script and
 * chatroom queries search Scripts by name and section, route queries read the route of
 * CurrentSaveState, and the skip checks read the stored ending flags. Sections are text that may
 * carry a variant letter, such as "3h", so several methods first reduce them to a number. Many
 * queries accept a missing save or room and return a neutral value, but the default differs from
 * one to the next.
 */
#include "progress/cloud/player.h"

#include <algorithm>
#include <array>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/constants.h"
#include "foundation/day_list/day.h"
#include "foundation/utility/login_user_helper.h"
#include "game_flow/control/extra.h"
#include "game_flow/control/route.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/save/flags.h"
#include "progress/day_list/list_resolver.h"
#include "script_engine/archive/script.h"
#include "script_engine/phone/incoming_call.h"

namespace Nimbra::Cloud::Client {

namespace {

namespace Flags = Save::Flags;
namespace Text = Platform::Text;
using ChatroomList::Chatroom;
using ChatroomList::ChatroomPtr;
using ChatroomList::Chatrooms;
using Control::Extra;
using Control::Route;
using Control::Special;
using DayResolver = DayList::ListResolver;
using RoomResolver = ChatroomList::ListResolver;
namespace ROUTES = Constants::ROUTES;

/// The letters that mark a section as a character's, or a bad, variant of a special day's room.
constexpr std::string_view kVariantLetters = "hgsyjb";

// One of the letters anywhere in the section is enough: "3h" is a variant and "3" is not. Capital
// letters do not count.
bool IsVariant(const std::string& section) { return section.find_first_of(kVariantLetters) != std::string::npos; }

// Without a current save the route is empty text, which lets the route checks below run without a
// null test of their own.
std::string RouteOf(const Player& player) {
    return player.CurrentSaveState ? player.CurrentSaveState->Route.c_str() : "";
}

/// Whether any ending of one of these characters, given by their positions in the clear strings, is cleared.
bool HasEndingOf(const Save::User& user, std::initializer_list<int> positions) {
    const auto badGroups = Text::Split(user.BRC, '/');
    // The groups of BRC sit one place further along than the positions: position 4 reads
    // badGroups[5]. Six groups therefore cover positions 0 to 4, and with fewer the answer is
    // false whatever RC and NRC hold.
    return badGroups.size() >= 6 && std::ranges::any_of(positions, [&](int position) {
               return Flags::Any(badGroups[position + 1]) || Flags::IsSet(user.RC, position) ||
                      Flags::IsSet(user.NRC, position);
           });
}

}  // namespace

// Scripts played in extra mode and event scripts are not recorded, so the queries on Scripts do
// not find them unless they were added in another way.
void Player::AppendScript(const std::shared_ptr<Save::Script>& script) {
    if (script && !Extra::ExtraMode && !script->IsEventScript) Scripts.push_back(script);
}

void Player::AppendTextMessage(const std::shared_ptr<Save::TextMessage>& textMessage) {
    TextMessages.push_back(textMessage);
}

// Matches the very same object, whereas DetachFindScript removes the first script with the name,
// whatever its section.
void Player::DetachScript(const std::shared_ptr<Save::Script>& script) {
    const auto found = std::ranges::find(Scripts, script);
    if (found != Scripts.end()) Scripts.erase(found);
}

void Player::DetachFindScript(const std::string& scriptName) {
    const auto found = std::ranges::find_if(Scripts, [&](const auto& script) { return script->Name == scriptName; });
    if (found != Scripts.end()) Scripts.erase(found);
}

void Player::RemoveExtraScript() {
    std::erase_if(Scripts, [](const auto& script) { return Text::Contains(script->Name, "_extra"); });
}

// Marks the current room as missed. Afterwards CanForfeitRoom refuses it, and
// HasParticipatedInChatroom does not count this script.
void Player::SetAbsentChatroom() {
    if (!CurrentScript) return;
    CurrentScript->ForceAvailable = CurrentScript->Seen = false;
    CurrentScript->Forfeited = CurrentScript->IntentionalForfeited = true;
}

std::shared_ptr<Save::Script> Player::GetCloudScriptByChatroom(const ChatroomPtr& room) const {
    return room ? GetCloudScriptByChatroom(*room) : nullptr;
}

std::shared_ptr<Save::Script> Player::GetCloudScriptByChatroom(const Chatroom& room) const {
    const std::string name = room.ScriptName();
    const auto matches = [](const std::string& stored, const std::string& wanted) {
        // The length test comes first, so a stored name that merely begins with the wanted one
        // cannot match.
        return stored.size() == wanted.size() && Text::LowersTo(stored, wanted);
    };
    for (const auto& script : Scripts) {
        if (matches(script->Name, name) && matches(script->Section, room.Section)) return script;
    }
    return nullptr;
}

// Compares name and section exactly, unlike GetCloudScriptByChatroom, and gives false for party
// rooms. A forfeited script still counts if it is marked as seen.
bool Player::HasSeenChatroom(const ChatroomPtr& room) const {
    return room && !room->AsParty() && std::ranges::any_of(Scripts, [&](const auto& script) {
               return script->Seen && script->Section == room->Section && script->Name == room->ScriptName();
           });
}

bool Player::HasParticipatedInChatroom(const ChatroomPtr& room) const {
    return room && HasParticipatedInChatroom(*room);
}

// Accepts any of the room's playable scripts, but it must be seen and not forfeited.
bool Player::HasParticipatedInChatroom(const Chatroom& room) const {
    const auto names = room.PlayableScriptNames();
    return std::ranges::any_of(Scripts, [&](const auto& script) {
        return script->Seen && !script->Forfeited && script->Section == room.Section &&
               std::ranges::count(names, script->Name) > 0;
    });
}

bool Player::HasCallByChatroom(const ChatroomPtr& room) const {
    // No room, or a room without a call, counts as having the call: there is nothing left to
    // receive.
    if (!room || !room->PhoneCall) return true;
    return std::ranges::any_of(CallHistory, [&](const auto& call) {
        return call->Script == room->PhoneCall->Script && call->Section == room->PhoneCall->Section();
    });
}

std::vector<std::string> Player::GetScriptSections(const std::string& scriptName) const {
    std::vector<std::string> sections;
    for (const auto& script : Scripts) {
        if (Text::EqualsIgnoreCase(script->Name, scriptName)) sections.push_back(script->Section);
    }
    // A section such as "3h" sorts by the number it starts with.
    std::ranges::stable_sort(sections, {}, [](const std::string& section) {
        // "10", "3h" and "3" sort as 10, 3 and 3, giving "3h", "3", "10"; the stable sort keeps
        // equal numbers in the order they were played into Scripts. A section with no leading
        // number sorts as 0.
        return Text::ParseInt(section.substr(0, section.find_first_not_of("-0123456789"))).value_or(0);
    });
    return sections;
}

// The script name is matched without regard to case, the section exactly.
bool Player::HasCloudSaveDataFor(const std::string& scriptName, const std::string& section) const {
    return std::ranges::count(GetScriptSections(scriptName), section) > 0;
}

bool Player::IsPrologue() const { return CurrentScript && CurrentScript->Name == Constants::SCRIPT::BASE::PROLOGUE; }

bool Player::CanForfeitRoom() const {
    const auto& script = CurrentScript;
    return script && !script->Seen && !script->Forfeited && !script->IntentionalForfeited &&
           !script->IsIvrelAfterPrologueScript() && !script->IsIvrelAfterForceParticipation();
}

std::optional<std::string> Player::GetLatestUnlockedArchiveSection(const Archive::Script& script,
                                                                   const Chatrooms& rooms) {
    std::optional<std::string> section;
    for (const auto& room : rooms) {
        // Later matches overwrite earlier ones, so "latest" means last in the order of rooms, not
        // the highest section number. No match gives nullopt.
        if (!room->AsParty() && room->ScriptName() == script.Name) section = room->Section;
    }
    return section;
}

bool Player::IsNormalRoute() const { return IsSameRoute(ROUTES::COMMON_1); }
bool Player::IsCommonRoute() const { return IsSameRoute(ROUTES::COMMON_1) || IsSameRoute(ROUTES::COMMON_2); }
// Tests whether the current route contains the given text, not whether the two are equal, so a
// longer route name that includes it also matches.
bool Player::IsSameRoute(const std::string& route) const { return Text::Contains(RouteOf(*this), route); }
bool Player::HasSkippedCommonRoute() const { return CurrentSaveState && CurrentSaveState->IsRouteSkipped; }
bool Player::IsAnotherStory() const { return ROUTES::ANOTHER_STORY_GROUP.Contains(RouteOf(*this)); }
bool Player::IsIvrelAfter() const { return Special::IsIvrelAfterRoute(RouteOf(*this)); }

// The first story in STORY_MAP that contains the route wins; no match gives an empty list, and
// FindCommonGroup is then empty too.
std::vector<std::string> Player::FindStoryGroup() const {
    for (const auto& [kind, routes] : ROUTES::STORY_MAP) {
        if (routes.Contains(RouteOf(*this))) return routes;
    }
    return {};
}

std::vector<std::string> Player::FindCommonGroup() const {
    auto routes = FindStoryGroup();
    std::erase_if(routes, [](const std::string& route) { return !ROUTES::COMMON_GROUP.Contains(route); });
    return routes;
}

// Uses positions 1, 3 and 4, while CanSkipDeepCommonRoute takes 0 and 2. A new position above 4
// would also need a higher group count in HasEndingOf.
bool Player::CanSkipCasualCommonRoute() const { return HasEndingOf(*User, {1, 3, 4}); }

bool Player::CanSkipDeepCommonRoute() const { return HasEndingOf(*User, {0, 2}); }

bool Player::CanSkipAnotherCommonRoute() const {
    return std::ranges::any_of(std::array{Constants::NAMES::TOLVEK, Constants::NAMES::SOREL}, [](const char* code) {
        return Route::GetGoodRouteClearCheck(code) || Route::GetNormalRouteClearCheck(code) ||
               Route::GetBadRouteClearCheck(code);
    });
}

// The default route also counts as cleared through its bad ending. The reverse does not hold:
// asking for the bad one looks for that code alone.
bool Player::IsClearedSpecialRoute(const std::string& route) const {
    const auto cleared = [this](const std::string& code) { return std::ranges::count(ChristmasClearRoutes, code) > 0; };
    return cleared(route) || (route == Constants::SPC_ROUTES::DEFAULT && cleared(Constants::SPC_ROUTES::DEFAULT_BAD));
}

int Player::GetThisDay() const {
    const auto room = CurrentSaveState ? RoomResolver::GetMintChatroom() : nullptr;
    return room ? room->Day : 1;
}

// Keeps digits only, so "3h" becomes "3" and a minus sign is lost. Without a room the result is
// "0".
std::string Player::GetThisSection() const {
    const auto room = RoomResolver::GetMintChatroom();
    std::string digits = room ? room->Section : "0";
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return digits;
}

// Gives the zero-based position of a room's cleared flag, or -1 if there is none. Ordinary section
// "5" gives 4 and "0" is held at 0. Variants are numbered after the ordinary rooms: if the last of
// those is "8", GetLastSectionForSpecial gives 7, so the first variant gets 8 and the second 9.
int Player::GetClearedSection(const ChatroomPtr& room) const {
    if (!room) return -1;
    if (!IsVariant(room->Section)) return std::max(room->BuildSafeNumericSection() - 1, 0);

    const auto selected = DayResolver::SelectedDay();
    const auto day = selected ? DayResolver::GetSpecialDay(selected->Number - 1) : nullptr;
    if (!day) return -1;

    // The variants' flags follow those of the day's ordinary rooms.
    const auto rooms = Special::GetSpecialChatrooms({day}, true, true, false);
    int variants = 0;
    for (const auto& other : rooms) {
        for (const char letter : kVariantLetters) {
            // Rooms whose title lacks "title" take no number. The numbering follows the order of
            // rooms, so reordering them would point variants at different flags.
            if (other->Section.find(letter) == std::string::npos || !Text::Contains(other->Title, "title")) continue;
            ++variants;
            if (other->Section == room->Section) return GetLastSectionForSpecial(rooms) + variants;
        }
    }
    return -1;
}

// Takes the last ordinary room in list order, not the greatest number, and returns its zero-based
// position. Section "0" is skipped, unreadable sections keep the earlier value, and a list with no
// ordinary room gives -2.
int Player::GetLastSectionForSpecial(const Chatrooms& rooms) {
    int last = -1;
    for (const auto& room : rooms) {
        if (!IsVariant(room->Section) && room->Section != "0") last = Text::ParseInt(room->Section).value_or(last);
    }
    return last - 1;
}

Config::Structure::AutoChangeResourceInformation Player::GetAutoChangeResourceInformation(
    const std::string& name) const {
    Config::Structure::AutoChangeResourceInformation result;
    for (const auto& [routes, switches] : Constants::AUTO_CHANGE_RESOURCE::Information) {
        const auto room = routes.Contains(RouteOf(*this)) ? RoomResolver::GetMintChatroom() : nullptr;
        if (!room) continue;
        // Only the first switch that fits the room is considered, so the order of switches
        // matters: if its name differs, later entries of the same group are not tried. When
        // several route groups fit, the last one decides.
        const auto inForce = std::ranges::find_if(
            switches, [&](const auto& entry) { return room->IsPreviousDayAndSection(entry.EndDay, entry.EndSection); });
        if (inForce != switches.end() && inForce->Name == name) result = *inForce;
    }
    return result;
}

bool Player::IsGuestPlayer() const { return User && Utility::LoginUserHelper::IsGuest(User->Email); }

// Adds each UTF-16 unit's index to the unit, so the same ID gives the same result every time:
// "7700" becomes "7823". Sums above 16 bits wrap around.
std::string Player::GetUserUniqueId() const {
    auto units = Text::ToUtf16(User->ID);
    for (std::size_t index = 0; index < units.size(); ++index)
        units[index] = static_cast<char16_t>(units[index] + index);
    return Text::FromUtf16(units);
}

}  // namespace Nimbra::Cloud::Client
