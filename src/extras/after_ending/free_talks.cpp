/*
 * Works out which free talks a character has, which of them are open, and what title and notice go
 * with each. GetFreeTalkList puts the entries together from cleared routes and the player's
 * records, and reads both afresh on each call. TitleOf and NoticeKeyOf know only the name and find
 * the rest through kKinds, so a new sort of talk needs both an entry in the list and a part in the
 * table that its name contains.
 */
#include "extras/after_ending/free_talks.h"

#include <algorithm>

#include "extras/after_ending/after_ending_helper.h"
#include "foundation/config/constants.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/route.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/save/flags.h"

namespace Nimbra::AfterEnding::FreeTalks {
namespace {

namespace Text = Platform::Text;
namespace TYPE = Constants::AFTER_ENDING::TYPE;
using Constants::ROUTES::DALTORVANE_DLC_FREE_TALK_NAME;
using Control::Route;
using Localization::Translation;

// Ties a part of a name to the texts shown for it. The part may stand anywhere in the name, so
// longer parts have to come before shorter ones: "sa_r" finds its own row, while "sa_v" goes on to
// "sa".
struct Kind {
    /// A part of the talk's name.
    const char* part;
    const char* titleKey;
    const char* noticeKey;
};

/// The first row that matches wins.
constexpr Kind kKinds[] = {
    {"spc", "after_ending.freetalk.christmas", "after_ending.spc_freetalk_notice"},
    {"vd", "after_ending.freetalk.valentine", "after_ending.vd_freetalk_notice"},
    {"spf", "after_ending.freetalk.aprilfools", "after_ending.spf_freetalk_notice"},
    {"sa_r", "freetalk.sorelafter_nerith_menu_name", "popup.freetalk_sorelafter_lock_notice"},
    {"sa_d", "freetalk.sorelafter_holmwyck_menu_name", "popup.freetalk_sorelafter_lock_notice"},
    {"sa", "freetalk.sorelafter_sorel_menu_name", "popup.freetalk_sorelafter_lock_notice"},
    {DALTORVANE_DLC_FREE_TALK_NAME, "titlebanner.daltorvane_dlc", "popup.freetalk_daltorvane_dlc_lock_notice"},
    {"vr", "after_ending.freetalk.vroute", "after_ending.vr_freetalk_notice"},
    {"ur", "after_ending.freetalk.uroute", "after_ending.ur_freetalk_notice"},
    {"", "after_ending.freetalk.original", ""},
};

// The result is dereferenced without a check for a failed search, so the table has to end in a row
// that takes any name.
const Kind& KindOf(const std::string& name) {
    return *std::ranges::find_if(kKinds, [&](const Kind& kind) { return name.find(kind.part) != std::string::npos; });
}

}  // namespace

std::vector<Entry> GetFreeTalkList(const std::string& npc) {
    const auto& user = *Cloud::Manager::Player->User;
    // Either ending of Tolvek's route is enough to open the "vr_" talks.
    const bool tolvekRoute =
        Route::GetGoodRouteClearCheck(TYPE::TOLVEK) || Route::GetNormalRouteClearCheck(TYPE::TOLVEK);
    const bool unknownRoute = Route::GetGoodRouteClearCheck(Constants::ROUTES::UNKNOWN);
    const bool ivrelAfter = Route::IsClearIvrelAfterGoodOrNormalEnding();
    const auto christmas = [](const std::string& code) {
        return Entry{"spc_" + code, Route::ChristmasRouteClearCheck(code)};
    };
    // The name alone does not mark a secret talk: Tolvek's list holds "v" twice, once plain and
    // once secret, and only isSecret tells them apart.
    const auto secret = [](const char* name, const char* ending) {
        return Entry{name, AfterEndingHelper::GetAfterEndingState(ending), true};
    };

    // Tolvek and Sorel return lists of their own, so an entry added to the common list below does
    // not reach them.
    if (npc == TYPE::TOLVEK) {
        return {{"v", true},           secret("v", TYPE::SECRET1), christmas("v"),
                {"vr_v", tolvekRoute}, {"ur_v", unknownRoute},     {"vr_r", tolvekRoute},
                {"sa_v", ivrelAfter},  {"sa_r", ivrelAfter}};
    }
    if (npc == TYPE::SOREL) {
        return {secret("u", TYPE::SECRET2), christmas("u"),         {"vr_x", tolvekRoute},
                {"ur_x", unknownRoute},     {"ur_r", unknownRoute}, {"sa_x", ivrelAfter}};
    }
    // For the code "g" this gives "g", "spc_g", "vd_g", "spf_g", "vr_g", "ur_g" and "sa_g". The
    // Christmas and Valentine talks are looked up for the character; the flags behind "spf_" and
    // the three route checks are the same whoever is chosen.
    std::vector<Entry> list{
        {npc, true},
        christmas(npc),
        {"vd_" + npc, user.IsAlreadyOwnedAfterEnding(npc, Constants::AFTER_ENDING::THEME::VALENTINE)},
        {"spf_" + npc, Cloud::Save::Flags::Any(user.SP_FC)},
        {"vr_" + npc, tolvekRoute},
        {"ur_" + npc, unknownRoute},
        {"sa_" + npc, ivrelAfter},
    };
    // Either the route check or the player's own record of the DLC opens this talk.
    if (npc == TYPE::TORVANE) {
        list.push_back(
            {DALTORVANE_DLC_FREE_TALK_NAME, Route::IsClearDaltorvaneDLcEnding() || user.IsDaltorvaneDlcCleared});
    }
    if (npc == TYPE::CORVIN) list.push_back({"sa_d", ivrelAfter});
    return list;
}

std::string TitleOf(const std::string& name) {
    // The titles of the two routes' talks have a place for a guest's name.
    const char* key = KindOf(name).titleKey;
    // Only these two names fill the place, with the text under "name.r"; every other title loses
    // it in the next step.
    if (name == "vr_r" || name == "ur_r") return Translation::GetFormat(key, Translation::Get("name.r"));
    // The separator goes with the placeholder, so a translation has to write "{0} / " exactly like
    // this. A title without it stays as it is.
    return Text::Replace(Translation::Get(key), "{0} / ", "");
}

std::string NoticeKeyOf(const std::string& name) {
    // Compared as whole names, so "vr_v" still goes to the table. The plain "v" is always open, so
    // a click asks for this notice only on behalf of the secret one.
    if (name == "v" || name == "u") return "popup.desc.after.ending.secret.story.not.open." + name;
    return KindOf(name).noticeKey;
}

}  // namespace Nimbra::AfterEnding::FreeTalks
