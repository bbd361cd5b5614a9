/*
 * Works out which sounds a player may choose for one alert. The basic section needs no player and
 * comes first; the others come from a table of groups, built afresh from the user's save on each
 * call. A group appears if it is earned and has a list for this alert, and a group with a `pick`
 * function is narrowed further to the single sounds earned.
 */
#include "home/ringtone/ringtone_sections.h"

#include <algorithm>

#include "foundation/config/constants.h"
#include "game_flow/control/route.h"
#include "home/ringtone/catalogue.h"
#include "home/ringtone/ringtone_kind.h"
#include "progress/cloud/manager.h"

namespace Nimbra::Setting {
namespace {

using namespace Constants::SETTING::PUSH;
using Cloud::Save::User;
using Control::Route;

/// A group of sounds, with its lists in the order of `RingtoneKind::All`.
struct Group {
    const char* heading;
    bool isEarned;
    // An empty list means that the group has nothing for that alert, and its heading is then left
    // out.
    std::array<Names, 3> lists;
    /// Narrows a list to what the player has earned of it.
    Names (*pick)(const Names&, const User&) = nullptr;
};

// A position past the end of the record counts as not set, so a short or empty record is allowed.
bool IsSet(const std::string& flags, size_t position) { return position < flags.size() && flags[position] == '1'; }

/// One for each cleared route, then one for each secret story that is wholly open.
Names BonusSounds(const Names& list, const User& user) {
    // The route sounds fill this many places at the front of the list; what follows belongs to the
    // secret stories.
    const size_t routes = Constants::NAMES::CHARACTERS.size();
    // A route counts only where both records reach it.
    const size_t recorded = std::min({routes, user.NRC.size(), user.RC.size(), list.size()});
    Names earned;
    for (size_t route = 0; route < recorded; ++route) {
        // Either record is enough. With five routes, "10000" in one and "01000" in the other earn
        // the sounds of "h" and "g".
        if (user.NRC[route] == '1' || user.RC[route] == '1') earned.push_back(list[route]);
    }
    // The phone list ends with the routes. Without this return, the lines below would read past
    // its end. A longer list needs at least two more entries.
    if (list.size() == routes) return earned;
    // The whole record must be exactly seven ones; a single "0" or another length earns nothing.
    if (user.S2E == "1111111") earned.push_back(list[routes]);
    if (user.S1E == "1111111") earned.push_back(list[routes + 1]);
    return earned;
}

// Pairs flags and sounds by position: "01001" gives the second and the fifth entry, those of "g"
// and "j".
Names ValentineSounds(const Names& list, const User& user) {
    Names earned;
    for (size_t member = 0; member < list.size(); ++member) {
        if (IsSet(user.AE_VD, member)) earned.push_back(list[member]);
    }
    return earned;
}

std::vector<Group> GroupsOf(const User& user) {
    const auto any = [](const std::string& flags) { return Platform::Text::Contains(flags, "1"); };
    // Position 0 decides on the Christmas sounds and position 1 on those of April Fool's. Any
    // character but '0' opens the group, so the string is expected to hold at least two.
    const std::string special = user.GetSpecial();
    return {
        {"Bonus",
         any(user.NRC) || any(user.RC),
         {MESSAGE_CLEAR_SOUND_MAP, EMAIL_CLEAR_SOUND_MAP, PHONE_CLEAR_SOUND_MAP},
         BonusSounds},
        {"VIP", true, {MESSAGE_SOUNDS_VIP, Names{}, PHONE_SOUNDS_VIP}},
        {"X-mas", special[0] != '0', {MESSAGEL_SOUNDS_CHRISTMAS, EMAIL_SOUNDS_CHRISTMAS, PHONE_SOUNDS_CHRISTMAS}},
        {"Valentine's Day",
         any(user.AE_VD),
         {MESSAGE_SOUNDS_VALENTINE, EMAIL_SOUNDS_VALENTINE, PHONE_SOUNDS_VALENTINE},
         ValentineSounds},
        {"April Fool's",
         special[1] != '0',
         {MESSAGE_SOUNDS_APRILFOOLS, EMAIL_SOUNDS_APRILFOOLS, PHONE_SOUNDS_APRILFOOLS}},
        {"[Basic] Another Story : Tolvek",
         user.AS,
         {MESSAGE_SOUNDS_BASIC_ANOTHER_STORY, Names{}, PHONE_SOUNDS_BASIC_ANOTHER_STORY}},
        {"[Clear Ⅰ] Another Story : Tolvek",
         user.AS && Route::GetNormalRouteClearCheck("v"),
         {MESSAGE_SOUNDS_NORMAL_ANOTHER_STORY, Names{}, PHONE_SOUNDS_NORMAL_ANOTHER_STORY}},
        {"[Clear Ⅱ] Another Story : Tolvek",
         user.AS && Route::GetGoodRouteClearCheck("v"),
         {MESSAGE_SOUNDS_GOOD_ANOTHER_STORY, Names{}, PHONE_SOUNDS_GOOD_ANOTHER_STORY}},
        {"[Basic] Another Story : SOREL",
         user.AsSorel,
         {MESSAGE_SOUNDS_BASIC_UNKNOWN_ROUTE, EMAIL_SOUNDS_BASIC_UNKNOWN_ROUTE, PHONE_SOUNDS_BASIC_UNKNOWN_ROUTE}},
        {"[Clear Ⅰ] Another Story : SOREL",
         user.AsSorel && Route::GetNormalRouteClearCheck("u"),
         {MESSAGE_SOUNDS_NORMAL_UNKNOWN_ROUTE, EMAIL_SOUNDS_NORMAL_UNKNOWN_ROUTE, PHONE_SOUNDS_NORMAL_UNKNOWN_ROUTE}},
        {"[Clear Ⅱ] Another Story : SOREL",
         user.AsSorel && Route::GetGoodRouteClearCheck("u"),
         {MESSAGE_SOUNDS_GOOD_UNKNOWN_ROUTE, EMAIL_SOUNDS_GOOD_UNKNOWN_ROUTE, PHONE_SOUNDS_GOOD_UNKNOWN_ROUTE}},
        {"Special Backer",
         true,
         {MESSAGE_SOUNDS_SPECIAL_BACKER, EMAIL_SOUNDS_SPECIAL_BACKER, PHONE_SOUNDS_SPECIAL_BACKER}},
        {"[Basic] SOREL After : SOREL",
         user.IsIvrelAfterBuy,
         {MESSAGE_SOUNDS_IVREL_AFTER_ROUTE, Names{}, PHONE_SOUNDS_IVREL_AFTER_ROUTE}},
    };
}

}  // namespace

std::vector<RingtoneSection> RingtoneSections(const std::string& key) {
    const bool isEmail = key == Constants::SETTING::PREFS::PUSH::EMAIL_SOUND;
    // Must stay first and filled, since the popup falls back on its first row. A key of none of
    // the three alerts gets `SOUNDS_BASIC` too.
    std::vector<RingtoneSection> sections{{"Basic", isEmail ? EMAIL_DEFALT_SOUND_MAP : SOUNDS_BASIC}};
    const auto kind = RingtoneKind::Of(key);
    // An unknown key has no column in the groups, and without a player nothing can be earned, so
    // both end with the basic sounds.
    if (!kind || !Cloud::Manager::Player) return sections;
    const User& user = *Cloud::Manager::Player->User;
    for (const auto& group : GroupsOf(user)) {
        // The distance from the start of `All` is the kind's index. E-mail is the second row, so
        // the difference is 1 and selects `lists[1]`.
        const Names& list = group.lists[kind - RingtoneKind::All.data()];
        if (group.isEarned && !list.empty())
            sections.push_back({group.heading, group.pick ? group.pick(list, user) : list});
    }
    return sections;
}

}  // namespace Nimbra::Setting
