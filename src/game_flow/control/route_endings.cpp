/*
 * Answers which endings the player has reached by testing positions in stored flag strings.
 * ClearedEndings turns a route code into a position, which is then tested against a field of the
 * player's User record, while bad endings are looked up in a separate group of flags for the
 * route. The two refresh methods turn such strings into route lists kept on the player, and the
 * Christmas check reads the list instead of the flags. The script suffix of a route's last bad
 * ending comes from the same groups.
 */
#include "extras/daltorvane_dlc/ep_item_type.h"
#include "extras/ui/dlc_helper.h"
#include "foundation/config/route_constants.h"
#include "game_flow/control/cleared_endings.h"
#include "game_flow/control/route.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/cloud/save/flags.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Control {
namespace {

namespace Flags = Cloud::Save::Flags;
namespace ROUTES = Constants::ROUTES;
namespace IvrelEnding = Config::IvrelAfter::Ending;
using Cloud::Manager;
using Cloud::Save::User;

// Takes a pointer to member, so one helper serves each flag field of User. Without a player it
// yields an empty string instead of following a null pointer.
std::string FlagsOf(Cloud::Save::NullableText User::*field) {
    return Manager::Player ? std::string((*Manager::Player->User).*field) : std::string();
}

/// The routes of every position that `flags` has set.
std::vector<std::string> RoutesOf(const std::string& flags, const std::vector<Constants::TextList>& byPosition) {
    std::vector<std::string> routes;
    for (int position = 0; position < std::ssize(byPosition); ++position) {
        if (Flags::IsSet(flags, position)) std::ranges::copy(byPosition[position], std::back_inserter(routes));
    }
    return routes;
}

}  // namespace

void Route::RefreshClearRouteList(const std::string& flags) {
    if (!Manager::Player) return;
    // The index in this table is the flag position, so the order must match that of the stored
    // string: with position 2 alone set, the list becomes just "s".
    Manager::Player->ClearOriginRoutes = RoutesOf(flags, {{"h"}, {"g"}, {"s"}, {"y"}, {"j"}});
}

void Route::RefreshChristmasClearRouteList(const std::string& flags) {
    if (!Manager::Player) return;
    // One position can stand for several routes. Position 2 adds "spcb", "spcv" and "spcr"
    // together, so the list can be longer than the number of set flags.
    Manager::Player->ChristmasClearRoutes = RoutesOf(
        flags, {{"spcu"}, {"spcd"}, {"spcb", "spcv", "spcr"}, {"spch"}, {"spcg"}, {"spcs"}, {"spcy"}, {"spcj"}});
}

bool Route::GetGoodRouteClearCheck(const std::string& code) {
    return Flags::IsSet(FlagsOf(&User::RC), ClearedEndings::PositionOf(code));
}

bool Route::GetNormalRouteClearCheck(const std::string& code) {
    return Flags::IsSet(FlagsOf(&User::NRC), ClearedEndings::PositionOf(code));
}

int Route::GetBadRouteClearCount(const std::string& code) {
    // A group holds one character for each ending, with '1' for a cleared one, so "01010" counts
    // as 2.
    return static_cast<int>(std::ranges::count(ClearedEndings::BadGroupOf(code), '1'));
}

bool Route::GetBadRouteClearCheck(const std::string& code) { return GetBadRouteClearCount(code) > 0; }

// Here `position` counts within the route's own group of bad endings; it is not the position that
// PositionOf gives for the route.
bool Route::IsBadRouteClear(const std::string& code, int position) {
    return Flags::IsSet(ClearedEndings::BadGroupOf(code), position);
}

bool Route::IsDaltorvaneBadRouteClear() { return IsBadRouteClear(ROUTES::TORVANE, 2); }

bool Route::GetCommonRouteClearCheck(const std::string& route) {
    for (const auto& [story, routes] : ROUTES::STORY_MAP) {
        // The first group belongs to the common stories, and the key of the map entry that holds
        // the route is the position within it. A route found in no entry counts as not cleared.
        if (routes.Contains(route)) return Flags::IsSet(ClearedEndings::BadGroups().front(), story);
    }
    return false;
}

bool Route::IsPartipationRoute(const std::string& code) {
    return GetGoodRouteClearCheck(code) || GetNormalRouteClearCheck(code) || GetBadRouteClearCheck(code);
}

bool Route::IsClearSorelGoodEnding() { return GetGoodRouteClearCheck(Constants::NAMES::SOREL); }

bool Route::IsClearIvrelAfterGoodEnding() {
    return Flags::IsSet(FlagsOf(&User::IVREL_AFTER_ENDING), IvrelEnding::GOOD_ENDING_IDX);
}

bool Route::IsClearIvrelAfterNormalEnding() {
    return Flags::IsSet(FlagsOf(&User::IVREL_AFTER_ENDING), IvrelEnding::NORMAL_ENDING_IDX);
}

bool Route::IsClearIvrelAfterGoodOrNormalEnding() {
    return IsClearIvrelAfterGoodEndingOrNormal(FlagsOf(&User::IVREL_AFTER_ENDING));
}

bool Route::IsClearIvrelAfterGoodEndingOrNormal(const std::string& endings) {
    return Flags::IsSet(endings, IvrelEnding::GOOD_ENDING_IDX) || Flags::IsSet(endings, IvrelEnding::NORMAL_ENDING_IDX);
}

bool Route::IsClearIvrelAfterBadEnding(const std::string& endingScript) {
    const int position = IvrelEnding::ENDING_LIST.IndexOf(endingScript);
    // A bad ending is whatever is neither the good nor the normal one, so an entry added to
    // ENDING_LIST counts as bad unless it is excluded here.
    return position != IvrelEnding::GOOD_ENDING_IDX && position != IvrelEnding::NORMAL_ENDING_IDX &&
           Flags::IsSet(FlagsOf(&User::IVREL_AFTER_ENDING), position);
}

bool Route::IsClearIvrelAfterBadEnding() {
    return std::ranges::any_of(IvrelEnding::ENDING_LIST,
                               [](const auto& ending) { return IsClearIvrelAfterBadEnding(ending); });
}

bool Route::IsClearDaltorvaneDLcEnding() {
    const auto ending = UI::DLCHelper::GetClearedEndingType();
    return ending == DaltorvaneDlc::eEpItemType::goodEnding || ending == DaltorvaneDlc::eEpItemType::crazyGoodEnding;
}

bool Route::ChristmasRouteClearCheck(const std::string& code) {
    // The prefix is joined on here, so callers pass the bare character code while the list holds
    // full route names.
    return Manager::Player &&
           std::ranges::count(Manager::Player->ChristmasClearRoutes, Constants::SPC_ROUTES::COMMON_1 + code) > 0;
}

std::string Route::GetLastClearRouteSyntax(const std::string& code) {
    if (Platform::Text::Contains(code, ROUTES::COMMON_BASE_CHAR)) {
        return ROUTES::ONLY_COMMON_GROUP.Contains(code) && GetCommonRouteClearCheck(code) ? ROUTES::BAD_BASE_CHAR : "";
    }
    const int position = ClearedEndings::PositionOf(code);
    // A good or normal ending outranks the bad ones and gives no suffix, as does a code without a
    // position.
    if (position < 0 || GetGoodRouteClearCheck(code) || GetNormalRouteClearCheck(code)) return {};

    // The stored order, which is not that of `BadEndingIndex`.
    constexpr std::array kSuffixes{"b", "b_rp", "b2", "b3", "b2_rp"};
    const auto groups = ClearedEndings::BadGroups();
    // Group 0 is that of the common stories, so the route at position 0 reads group 1; the minimum
    // keeps a higher position within the list. The search from the end finds the highest set
    // position, which need not be the ending reached most recently.
    const size_t last = groups[std::min<size_t>(position + 1, groups.size() - 1)].rfind('1');
    // For "01010" the last '1' is at index 3, which gives "b3". When no flag is set, rfind returns
    // npos, which is larger than the array size, so the same comparison covers that case.
    return last < kSuffixes.size() ? kSuffixes[last] : "";
}

}  // namespace Nimbra::Control
