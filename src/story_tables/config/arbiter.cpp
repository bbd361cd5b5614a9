/*
 * Answers questions about guests, missed texts and open days from static tables and the current
 * route. A missed-text query first picks a story's table by route, then finds the room's script
 * file in it, then the section, and returns a copy of the ids. Christmas adds a step, in which a
 * section key with the route's letter is tried before the plain one. Whether a day opens depends
 * on the first closing row that names the route.
 */
#include "story_tables/config/arbiter.h"

#include <span>

#include "foundation/chatroom_list/chatroom.h"
#include "foundation/config/route_constants.h"
#include "foundation/data_model/nx_data_table.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Config {

namespace {

namespace TEXTS = Archives::TEXT_MESSAGE;
using ChatroomList::ChatroomPtr;
using Control::Special;
using DataModel::NXDataTable;

/// The first day that stays closed on these routes.
struct ClosingDay {
    int Day;
    Constants::TextList Routes;
};

// Used instead of the main table while IvrelBadRouteCheck holds. The two are not merged, so a
// route listed only in the other table closes nothing.
const ClosingDay kAfterStoryClosings[] = {
    {2, {"sa1sb", "sa2sb"}},
    {3, {"sa3sb", "sa4sb"}},
    {6, {"sa1b", "sa2b", "sa3b", "sa1rb"}},
};

// A route belongs in one row only, since the scan in ShouldThisDayOpen stops at the first row that
// holds it and a later one would have no effect.
const ClosingDay kMainStoryClosings[] = {
    {6, {"c1b", "c2b"}},
    {7, {"jb", "jb_rp"}},
    {8, {"gb", "gb_rp", "sb", "sb_rp", "hb", "hb_rp", "yb", "yb_rp"}},
    {9, {"jb2", "hb2", "yb2"}},
    {10, {"gb2", "sb2"}},
    {11, {"gb2_rp", "gb3", "yb3", "yb2_rp", "sb3", "sb2_rp", "jb3", "jb2_rp", "hb3", "hb2_rp"}},
};

// Null stands for a missing room, script, file or section, which lets a caller tell "no entry"
// from an entry and try another key. The pointer leads into the table itself, so it must not be
// kept across a reload; the callers here copy the list at once.
const Arbiter::Ids* FindIds(const TEXTS::MissedTexts& table, const ChatroomPtr& chatroom, const std::string& suffix) {
    if (!chatroom || !chatroom->ArchiveScript) return nullptr;
    const auto file = table.find(chatroom->ArchiveScript->AbsentFile);
    if (file == table.end()) return nullptr;
    // With section "8", the suffix "g" looks up "8g" and an empty suffix looks up "8".
    const auto section = file->second.find(chatroom->Section + suffix);
    return section == file->second.end() ? nullptr : &section->second;
}

}  // namespace

int Arbiter::GetGuestIndexByName(const std::string& name) {
    // Lowering the name makes the lookup ignore its case, in line with the lower-case names that
    // GetGuestNameByIndex returns.
    return NXDataTable::GetGuestIndex(Platform::Text::ToLower(name));
}

std::string Arbiter::GetGuestNameByIndex(int index) { return NXDataTable::GetGuestNameToLowerInvariant(index); }

std::string Arbiter::GetNpcNameByShorthand(const std::string& shorthand) {
    using Constants::NAMES::SHORT_TO_NAME_MAP;
    // at() throws on an unknown key, so the test before it is what gives the empty text.
    return SHORT_TO_NAME_MAP.contains(shorthand) ? SHORT_TO_NAME_MAP.at(shorthand) : std::string();
}

Arbiter::Ids Arbiter::GetMissedTextMessageIdsByChatroom(const ChatroomPtr& chatroom) {
    // This comes before any route is consulted: without a login the answer is empty, even for a
    // room that has texts.
    if (!Cloud::Manager::IsLoggedIn()) return {};
    return Special::CheckSpecialRoute() ? GetMissedSpecialTextMessageIdsByChatroom(chatroom)
                                        : GetMissedOriginalTextMessageIdsByChatroom(chatroom);
}

Arbiter::Ids Arbiter::GetMissedSpecialTextMessageIdsByChatroom(const ChatroomPtr& chatroom) {
    const auto route = Cloud::Manager::GetCurrentRoute();
    if (Special::IsChristmasRoute(route)) return GetMissedChristmasTextMessageIdsByChatroom(chatroom);
    if (Special::IsAprilFoolsRoute(route)) return GetMissedAprilFoolsTextMessageIdsByChatroom(chatroom);
    if (Special::IsIvrelAfterRoute(route)) return GetMissedIvrelTextMessageIdsByChatroom(chatroom);
    // A special route of another kind gets nothing; there is no fallback to the main story's
    // table.
    return {};
}

Arbiter::Ids Arbiter::GetMissedOriginalTextMessageIdsByChatroom(const ChatroomPtr& chatroom) {
    return GetMissedTextMessagesGeneral(TEXTS::GetMissedTexts().Main, chatroom);
}

Arbiter::Ids Arbiter::GetMissedAprilFoolsTextMessageIdsByChatroom(const ChatroomPtr& chatroom) {
    return GetMissedTextMessagesGeneral(TEXTS::GetMissedTexts().AprilFools, chatroom);
}

Arbiter::Ids Arbiter::GetMissedIvrelTextMessageIdsByChatroom(const ChatroomPtr& chatroom) {
    return GetMissedTextMessagesGeneral(TEXTS::GetMissedTexts().Ivrel, chatroom);
}

Arbiter::Ids Arbiter::GetMissedChristmasTextMessageIdsByChatroom(const ChatroomPtr& chatroom) {
    return GetMissedChristmasTexts(Cloud::Manager::GetCurrentRoute(), chatroom);
}

Arbiter::Ids Arbiter::GetMissedTextMessagesGeneral(const TEXTS::MissedTexts& table, const ChatroomPtr& chatroom) {
    const auto* ids = FindIds(table, chatroom, "");
    return ids ? *ids : Ids();
}

Arbiter::Ids Arbiter::GetMissedChristmasTexts(const std::string& route, const ChatroomPtr& chatroom) {
    for (const auto& letter : Constants::NAMES::CHARACTERS) {
        // At most the letter that completes the route name gets past this line. On the route
        // COMMON_1 + "g", section "8" is looked up as "8g"; if that is absent, the loop runs out
        // and the plain "8" is tried below.
        if (route != Constants::SPC_ROUTES::COMMON_1 + letter) continue;
        if (const auto* ids = FindIds(TEXTS::GetMissedTexts().Christmas, chatroom, letter)) return *ids;
    }
    // The route is checked again because this method can be called directly, and a route outside
    // Christmas must not receive Christmas texts.
    return Special::IsChristmasRoute(route) ? GetMissedTextMessagesGeneral(TEXTS::GetMissedTexts().Christmas, chatroom)
                                            : Ids();
}

bool Arbiter::IsLastChatroom(const std::string& route, const ChatroomPtr& chatroom) {
    return NXDataTable::IsLastChatroom(route, chatroom);
}

bool Arbiter::ShouldThisDayOpen(const std::string& route, int day) {
    using Closings = std::span<const ClosingDay>;
    // The arrays differ in length and so in type; converting both to a span gives the conditional
    // one type. The spans view static arrays, so nothing dangles during the loop.
    for (const auto& closing :
         IvrelAfter::IvrelBadRouteCheck() ? Closings(kAfterStoryClosings) : Closings(kMainStoryClosings)) {
        // The closing day itself is shut: on "jb" in the main story, with closing day 7, day 6
        // gives true and day 7 gives false.
        if (closing.Routes.Contains(route)) return day < closing.Day;
    }
    // A route in no row closes nothing, whatever the day.
    return true;
}

}  // namespace Nimbra::Config
