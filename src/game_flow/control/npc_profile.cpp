/*
 * Keeps the cast's profile pictures, backgrounds and comments in static arrays that share one
 * index, found by GetNpcIndex. UpdateInfo works out route, day and section and refills the arrays
 * through MemberProfileSystem, unless SetSpcProfile takes over and fills them from remembered ids.
 * Those ids live in memory and in StoredSettings, and Memories pairs the two. SetOldProfileId must
 * run before the ids are read or compared, since it brings stored ones into empty slots.
 */
#include "game_flow/control/npc_profile.h"

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/member_profile_constants.h"
#include "foundation/config/route_constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/cloud/member_profile_system.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/special.h"
#include "platform/stored_settings.h"
#include "platform/text.h"
#include "progress/chatroom_list/list_resolver.h"
#include "progress/cloud/manager.h"

namespace Nimbra::Control {
namespace {

namespace Text = Platform::Text;
namespace NAMES = Constants::NAMES;
namespace ROUTES = Constants::ROUTES;
using Cloud::Manager;
using Cloud::SubManager::MemberProfileSystem;
using Platform::StoredSettings;

/// The remembered ids of one kind, and the stored settings that keep them.
struct Memory {
    NPCProfile::PerMember<std::string>& ids;
    const Constants::TextList& keys;
};

/// In the order of `NPCProfile::TYPE`.
std::array<Memory, 3> Memories() {
    namespace PROFILE = Constants::MEMBER_PROFILE;
    return {{{NPCProfile::npcPicId, PROFILE::FACE_OLD_ID},
             {NPCProfile::npcBgId, PROFILE::BG_OLD_ID},
             {NPCProfile::npcTextId, PROFILE::TEXT_OLD_ID}}};
}

}  // namespace

void NPCProfile::UpdateInfo(bool useDefault, const std::string& selectNpc, bool isNextSection, int nextDay,
                            int nextSection) {
    if (!Manager::Player) return;
    std::string route = Manager::GetCurrentRoute();
    // The exchange stores the new route and hands back the old one, so the flag goes up only on a
    // change. Nothing in this class lowers it again.
    if (std::exchange(OldRouteInfo, route) != route) IsRouteChanged = true;

    const int day = isNextSection ? nextDay : MemberProfileSystem::CurrentDay();
    int section = isNextSection ? nextSection : MemberProfileSystem::CurrentSection();
    const bool isSpecial = Special::IsEventRoute(route);
    if (isSpecial) {
        Special::SpecialItemIndex = Special::IsChristmasRoute(route) ? 0 : 1;
        // True means that the remembered ids have filled the gaps, and the table lookups below
        // must not overwrite the result.
        if (SetSpcProfile(route)) return;
    } else {
        route = TranslateRoute(route, day);
        section = SetBadRouteProfileSection(section);
    }

    for (size_t index = 0; index < picture.size(); ++index) {
        if (!Text::Contains(NAMES::ALL_CHARACTERS[index], selectNpc)) continue;
        const std::string code = IvrelAfterNpcNameTrans(NAMES::ALL_CHARACTERS[index]);
        // Defaults replace the two images only; the comment stays as it was.
        if (useDefault) {
            picture[index] = MemberProfileSystem::GetDefaultImage(code, true);
            background[index] = MemberProfileSystem::GetDefaultImage(code, false);
        } else {
            picture[index] = MemberProfileSystem::GetProfileImage(code, true, TYPE::PIC, day, section, route);
            background[index] = MemberProfileSystem::GetProfileImage(code, false, TYPE::BG, day, section, route);
            comment[index] = MemberProfileSystem::GetProfileComment(day, section, route, isSpecial);
        }
    }
}

void NPCProfile::TolvekAfterEndingProfileUpdate(int section) {
    for (size_t index = 0; index < picture.size(); ++index) {
        picture[index] = MemberProfileSystem::GetTolvekAfterProfileSprite(NAMES::ALL_CHARACTERS[index], section);
    }
}

// An unknown code gives an empty sprite. The seasonal swap concerns pictures alone, so a
// background is the same in and out of a seasonal chat.
Platform::Sprite NPCProfile::GetImage(const std::string& code, bool isPicture) {
    const int index = GetNpcIndex(code);
    if (IsNpcIndexNotFound(index)) return {};
    if (!isPicture) return background[index];
    return GamePlay::InSeasonal ? seasonal_picture[index] : picture[index];
}

std::string NPCProfile::GetComment(const std::string& code) {
    const int index = GetNpcIndex(code);
    return IsNpcIndexNotFound(index) ? "" : comment[index];
}

bool NPCProfile::GetNpcUpdateStatus(int index) { return !IsNpcIndexNotFound(index) && updateNotice[index]; }

void NPCProfile::SetOnNotice(int index) {
    if (!IsNpcIndexNotFound(index)) updateNotice[index] = true;
}

void NPCProfile::SetOffNotice(const std::string& code) {
    if (const int index = GetNpcIndex(code); !IsNpcIndexNotFound(index)) updateNotice[index] = false;
}

void NPCProfile::UpdateNewID(TYPE type, const std::string& code, const std::string& id) {
    const int index = GetNpcIndex(code);
    if (IsNpcIndexNotFound(index)) return;
    // Without this, memory would still be empty after a start, and an id that is already stored
    // would look new and raise the notice again.
    SetOldProfileId();
    // Memories has entries for PIC, BG and COMMENT only, so DEFAULT must not reach the index
    // below.
    if (type != TYPE::DEFAULT) {
        const auto [ids, keys] = Memories()[static_cast<size_t>(type)];
        if (std::exchange(ids[index], id) != id) {
            SetOnNotice(index);
            if (!keys[index].empty()) StoredSettings::SetString(keys[index], id);
        }
    }
    StoredSettings::Save();
}

// Ossric's code resolves to Corvin's slot, so both codes read and change the same profile.
int NPCProfile::GetNpcIndex(const std::string& code) {
    return NAMES::ALL_CHARACTERS.IndexOf(code == NAMES::OSSRIC ? NAMES::CORVIN : code);
}

bool NPCProfile::IsNpcIndexNotFound(int index) { return index < 0 || index >= std::ssize(picture); }

// This index belongs to CONTACT_ANOTHER_CHARACTERS and must not be used on the arrays of this
// class. Sorel and Ivrel get Tolvek's entry.
int NPCProfile::GetCallCardNpcIndex(const std::string& code) {
    const bool sharesTolveksCard = code == NAMES::SOREL || code == NAMES::IVREL;
    return NAMES::CONTACT_ANOTHER_CHARACTERS.IndexOf(sharesTolveksCard ? NAMES::TOLVEK : code);
}

void NPCProfile::SetOldProfileId() {
    for (const auto& [ids, keys] : Memories()) {
        for (size_t index = 0; index < ids.size(); ++index) {
            if (ids[index].empty()) ids[index] = StoredSettings::GetString(keys[index]);
        }
    }
}

// Clears memory only: the next SetOldProfileId brings the stored ids back unless
// CleanPlayerPrefProfile has blanked them too.
void NPCProfile::CleanOldProfile() {
    for (const auto& memory : Memories()) memory.ids.fill({});
}

// Blanks the settings only; ids already in memory stay in use until CleanOldProfile.
void NPCProfile::CleanPlayerPrefProfile() {
    for (const auto& memory : Memories()) {
        for (const auto& key : memory.keys) StoredSettings::SetString(key, {});
    }
    StoredSettings::Save();
}

std::string NPCProfile::TranslateRoute(const std::string& route, int day) {
    // From day 2 on, a bad route is cut at its first BAD_BASE_CHAR and so uses the tables of the
    // route it left. Where that text is missing, find gives npos and substr keeps the whole route.
    if (day != 1) return route.substr(0, route.find(ROUTES::BAD_BASE_CHAR));
    if (Text::Contains(route, ROUTES::COMMON_3)) return ROUTES::FIRST_DAY_AS;
    return Text::Contains(route, ROUTES::IVREL) ? route : ROUTES::FIRST_DAY;
}

int NPCProfile::SetBadRouteProfileSection(int section) {
    const std::string route = Manager::GetCurrentRoute();
    if (!Text::Contains(route, ROUTES::BAD_BASE_CHAR)) return section;
    const std::string script = DataModel::NXDataTable::GetDialogueScriptByRoute(route);
    if (script.empty()) return section;

    for (const auto& room : DataModel::NXDataTable::GetChatroomArray(script)) {
        // The first titled room with a real section marks the branch, and the profile stays one
        // section before it: "5" gives 4. Text that is no number counts as 0 and gives -1.
        if (room->Section != "-1" && !room->Title.empty()) return Text::ParseInt(room->Section).value_or(0) - 1;
    }
    // With no such room, the last seen chatroom may move the section forward but never back.
    const auto lastSeen = ChatroomList::ListResolver::GetLastSeenChatroom();
    return lastSeen ? std::max(section, lastSeen->ParseSection()) : section;
}

bool NPCProfile::SetSpcProfile(const std::string& route) {
    const bool endsBadly = Manager::GetCurrentRoute().find_first_of("ub") != std::string::npos;
    if (!Special::IsChristmasRoute(route) || !endsBadly) return false;

    SetOldProfileId();
    for (size_t index = 0; index < picture.size(); ++index) {
        // The id lookups below are not passed the member, so SelectName is set first. The loop
        // leaves it on the last member.
        MemberProfileSystem::SelectName = NAMES::ALL_CHARACTERS[index];
        if (!picture[index]) picture[index] = MemberProfileSystem::GetProfileImage(npcPicId[index], true, TYPE::PIC);
        if (!background[index])
            background[index] = MemberProfileSystem::GetProfileImage(npcBgId[index], false, TYPE::BG);
        if (comment[index].empty()) comment[index] = MemberProfileSystem::GetProfileComment(npcTextId[index]);
    }
    return true;
}

// Swaps the after-ending code for the plain one only while Ivrel's route is being played; other
// codes pass through.
std::string NPCProfile::IvrelAfterNpcNameTrans(const std::string& code) {
    return code == NAMES::IVREL_AFTER_ENDING && Special::IsPlayingIvrelRoute() ? NAMES::IVREL : code;
}

}  // namespace Nimbra::Control
