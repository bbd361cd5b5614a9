/*
 * Finds the members' pictures, backgrounds and comments in asset bundles for a given point in the
 * story. The image lookups that take a member code store it in SelectName, which GetSprite and the
 * comment lookups read later, so the member has to be selected before a comment is requested by
 * progress. An image lookup tries the name for that progress and then falls back to a default
 * image. GetSprite hands the name to NPCProfile and makes the sprite from the texture that
 * FindTexture locates. Day and section come from the current player and have fixed values without
 * one.
 */
#include "game_flow/cloud/member_profile_system.h"

#include "asset_bundles/config/asset_bundle.h"
#include "asset_bundles/manager/asset_bundle_manager.h"
#include "foundation/config/member_profile_constants.h"
#include "foundation/config/route_constants.h"
#include "foundation/config/setting_constants.h"
#include "foundation/config/story_constants.h"
#include "foundation/config/structure/profile_resource_info.h"
#include "foundation/control/photo_texture.h"
#include "foundation/data_model/proccesing_data_profile.h"
#include "foundation/localization/locality.h"
#include "foundation/localization/translation.h"
#include "game_flow/control/game_play.h"
#include "game_flow/control/special.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "script_engine/archive/lines.h"

namespace Nimbra::Cloud::SubManager {
namespace {

namespace Text = Platform::Text;
namespace PROFILE = Constants::MEMBER_PROFILE;
namespace ROUTES = Constants::ROUTES;
using AssetBundleSystem::AssetBundleManager;
using Config::Structure::ProfileResourceInfo;
using Control::GamePlay;
using Control::NPCProfile;
using Control::Special;
using DataModel::Proccesing_Data_Profile;
using Platform::Sprite;

// Stands for "no comment applies", as distinct from the empty text given for an empty id.
constexpr char kNoComment[] = ".";
constexpr char kTolvekAfter[] = "vae";
constexpr char kAprilFools[] = "aprilfools";
constexpr char kDefault[] = "default";

struct CommentLine {
    std::string id;
    std::string text;
};

// Holiday stories are tested before the general groups, and a route that fits no test reads the
// original file.
const char* CommentFileOf(const std::string& route) {
    namespace FILES = Constants::ASSET_BUNDLE::PROFILES;
    if (Special::IsChristmasRoute(route)) return FILES::CHRISTMAS;
    if (Special::IsAprilFoolsRoute(route)) return FILES::APRILFOOLS;
    if (ROUTES::ANOTHER_STORY_GROUP.Contains(route)) return FILES::ANOTHER_STORY;
    return Text::Contains(route, ROUTES::IVREL) ? FILES::IVREL_AFTER : FILES::ORIGINAL;
}

std::vector<CommentLine> ReadCommentLines() {
    const std::string bundle = Constants::ASSET_BUNDLE::TEXT_PROFILE + AssetBundleManager::GetLanguageSuffix();
    const std::string file =
        AssetBundleManager::LoadText(bundle, CommentFileOf(Manager::GetCurrentRoute())).value_or("");
    std::vector<CommentLine> lines;
    for (const auto line : Archive::SplitLines(file)) {
        // Only the first semicolon splits, so "a;b;c" gives the id "a" and the text "b;c". A line
        // without one is skipped.
        const size_t separator = line.find(';');
        if (separator == line.npos) continue;
        lines.push_back({std::string(line.substr(0, separator)), std::string(line.substr(separator + 1))});
    }
    return lines;
}

// The containment test changes direction: in a special story the route must contain the line's
// part, otherwise the line's part must contain the route or one of the player's common groups. A
// default part fits every route.
bool BelongsToRoute(const std::string& routePart, const std::string& route, bool isSpecialRoute) {
    if (Text::Contains(routePart, kDefault)) return true;
    if (isSpecialRoute) return Text::Contains(route, routePart);
    return Text::Contains(routePart, route) || MemberProfileSystem::IsCommonProfileID(routePart) ||
           (route == ROUTES::IVREL && Text::Contains(routePart, ROUTES::IVREL_PROFIE_COMMENT));
}

bool IsLater(const ProfileResourceInfo& line, int day, int section) {
    // The day weighs more than the section: day 3, section 1 is later than day 2, section 9. An
    // equal position is not later.
    return std::pair(line.Day, line.Section) > std::pair(day, section);
}

Sprite LoadIfPresent(const std::string& bundleName, const std::string& name) {
    const std::string bundle = PROFILE::PATH + bundleName;
    // The bundle is checked first, so a missing one gives an empty sprite and the caller can try
    // the next.
    return AssetBundleManager::BundleContainCheck(bundle) ? AssetBundleManager::LoadTexture(bundle, name) : Sprite();
}

Sprite FindTexture(const std::string& name, bool isPicture) {
    if (GamePlay::CanApplyAprilFoolsTheme()) {
        // Under this theme there is no fallback to the other bundles.
        return LoadIfPresent(std::string(isPicture ? PROFILE::PROFILE_PIC : PROFILE::PROFILE_BG) + kAprilFools, name);
    }
    // A holiday story has default pictures of its own, under the same names as any others that are still loaded.
    if (const std::string route = Manager::GetCurrentRoute(); Special::IsEventRoute(route)) {
        for (const auto& bundle : MemberProfileSystem::GetProfileBundleName(route)) {
            const Sprite own = LoadIfPresent((isPicture ? PROFILE::PROFILE_PIC : PROFILE::PROFILE_BG) + bundle, name);
            if (own) return own;
        }
    }
    static const Constants::TextMap kVariants{{Constants::LOCALE::ENGLISH, "_eng"},
                                              {Constants::LOCALE::SPANISH, "_spn"}};
    for (const auto& bundle : isPicture ? PROFILE::PROFILE_MAP : PROFILE::BACKGROUND_MAP) {
        const Sprite base = LoadIfPresent(bundle, name);
        // The first bundle with the plain name decides; the language variant, such as the name
        // with "_eng", is sought only there, and the plain picture serves when it is absent.
        if (!base) continue;
        const auto variant = kVariants.find(Localization::Locality::GetLanguage());
        const Sprite localized = variant == kVariants.end() ? Sprite() : LoadIfPresent(bundle, name + variant->second);
        return localized ? localized : base;
    }
    return {};
}

int DayByDigits(const std::string& routePart, std::initializer_list<std::pair<const char*, int>> days) {
    for (const auto& [digits, day] : days) {
        // The pairs are tried in the given order and the first digits found win; with no match the
        // day is 1.
        if (Text::Contains(routePart, digits)) return day;
    }
    return 1;
}

/// The reverse of `GetRouteDay` for the main stories.
std::string GetParsedOriginalRouteName(const std::string& route, int day) {
    // Needs a player, which GetProfileID has checked before it calls this.
    if (day == 1) return Manager::Player->IsAnotherStory() ? ROUTES::FIRST_DAY_AS : ROUTES::FIRST_DAY;
    if (day <= Constants::DAYS_LIMIT::COMMON_MAX_DAY) {
        // The last digit is one less than the day because day 1 has a name of its own. For a route
        // "X2", day 3 ends in "22", which GetRouteDay reads as 3 again.
        return Text::Format("{0}{1}{2}", MemberProfileSystem::COMMON_ROUTE, route.size() > 1 ? route[1] : '1', day - 1);
    }
    const bool isSecondHalf = day >= 8;
    // For a route that starts with "X", day 6 gives "X12" and day 9 gives "X22".
    return Text::Format("{0}{1}{2}", route.substr(0, 1), isSecondHalf ? 2 : 1, day - (isSecondHalf ? 7 : 4));
}

}  // namespace

Sprite MemberProfileSystem::GetProfileImage(const std::string& code, bool isPicture, TYPE type, int day, int section,
                                            const std::string& route) {
    SelectName = code;
    // Without a player, or under the April Fools theme, the lookup goes straight to the default
    // image.
    if (Manager::Player && !GamePlay::CanApplyAprilFoolsTheme()) {
        const std::string name = Proccesing_Data_Profile::GetProfileName(route, code, day, section, isPicture);
        if (Sprite sprite = GetProfileImage(name, isPicture, type)) return sprite;
    }
    return GetDefaultImage(code, isPicture);
}

Sprite MemberProfileSystem::GetProfileImage(const std::string& id, bool isPicture, TYPE type) {
    // An empty id stops here, so NPCProfile is not told of it.
    return id.empty() ? Sprite() : GetSprite(id, isPicture, type);
}

Sprite MemberProfileSystem::GetDefaultImage(const std::string& code, bool isPicture) {
    SelectName = code;
    return GetSprite(DEFAULT + code, isPicture, TYPE::DEFAULT);
}

// Tries three pictures in turn: the one for this section, the default of this sequence and the
// member's general default.
Sprite MemberProfileSystem::GetTolvekAfterProfileSprite(const std::string& code, int section) {
    SelectName = code;
    const std::string name = Proccesing_Data_Profile::GetVAfterProfileName(kTolvekAfter, code, section,
                                                                           GamePlay::InTolvekAfterProfileSequence);
    const Sprite sprite = GetProfileImage(name, true, TYPE::PIC);
    return sprite ? sprite : GetTolvekAfterDefaultImage(code);
}

Sprite MemberProfileSystem::GetTolvekAfterDefaultImage(const std::string& code) {
    SelectName = code;
    const Sprite sprite = GetSprite(Text::Format("{0}{1}_{2}", DEFAULT, kTolvekAfter, code), true, TYPE::DEFAULT);
    return sprite ? sprite : GetDefaultImage(code, true);
}

Sprite MemberProfileSystem::GetSpecialProfileSprite(const std::string& code, bool isPicture) {
    SelectName = code;
    const auto& lists = isPicture ? PROFILE::SPECIAL::PROFILE_PICS : PROFILE::SPECIAL::PROFILE_BGS;
    const size_t story = Special::SpecialItemIndex;
    // A story without a list of its own shows the default image.
    if (story >= lists.size()) return GetDefaultImage(code, isPicture);

    const auto& ranks = story == 0 ? PROFILE::SPECIAL::CHRISTMAS_DIC : PROFILE::SPECIAL::APRILFOOLS_DIC;
    // A route without a rank counts as -1, so two different unranked routes are equal and neither
    // counts as passed.
    const auto rankOf = [&](const std::string& route) { return ranks.contains(route) ? ranks.at(route) : -1; };
    const std::string route = Manager::GetCurrentRoute();
    // Walks from the end, so the last entry already reached wins; this relies on the lists being
    // in story order.
    for (auto name = lists[story].rbegin(); name != lists[story].rend(); ++name) {
        const ProfileResourceInfo entry(*name, {}, true);
        const bool reached =
            entry.Route == route ? CurrentSection() >= entry.Section : rankOf(entry.Route) < rankOf(route);
        if (entry.NpcName == code && reached) return GetSprite(*name, isPicture, isPicture ? TYPE::PIC : TYPE::BG);
    }
    return GetDefaultImage(code, isPicture);
}

Sprite MemberProfileSystem::GetSprite(const std::string& name, bool isPicture, TYPE type) {
    // The name is passed on before the search, even if no texture is found. SelectName must
    // already hold the member it belongs to.
    NPCProfile::UpdateNewID(type, SelectName, name);
    return Control::PhotoTexture::CreateSpriteFromTexture2D(FindTexture(name, isPicture));
}

std::string MemberProfileSystem::GetProfileComment(int day, int section, std::string route, bool isSpecialRoute) {
    if (!Manager::Player) return kNoComment;
    // A day or section of -1 and an empty route stand for the player's current position.
    if (day == -1) day = CurrentDay();
    if (section == -1) section = CurrentSection();
    if (route.empty()) route = Manager::GetCurrentRoute();

    const int member = NPCProfile::GetNpcIndex(SelectName);
    // An unknown member has a negative index and is treated as having no remembered comment.
    const ProfileResourceInfo remembered(member < 0 ? "" : NPCProfile::npcTextId[member], {}, isSpecialRoute);
    std::string comment = kNoComment;
    std::string newestId;
    for (const auto& [id, text] : ReadCommentLines()) {
        const ProfileResourceInfo line(id, text, isSpecialRoute);
        if (line.NpcName != SelectName || !BelongsToRoute(line.Route, route, isSpecialRoute)) continue;
        // Stopping at the first later line relies on each member's lines being in order of day and
        // section. The last line before it gives the comment.
        if (IsLater(line, day, section)) break;
        comment = text;
        // The remembered id only moves forward. If day 2, section 3 is remembered, a line of day 4
        // replaces it, while asking about day 1 changes nothing.
        if (remembered.Id.empty() || IsLater(line, remembered.Day, remembered.Section)) newestId = id;
    }
    if (!newestId.empty()) NPCProfile::UpdateNewID(TYPE::COMMENT, SelectName, newestId);
    return comment;
}

std::string MemberProfileSystem::GetProfileComment(const std::string& id) {
    if (id.empty()) return {};
    for (const auto& line : ReadCommentLines()) {
        // The text ends at its next semicolon; without one, find gives npos and substr keeps the
        // whole text.
        if (line.id == id) return line.text.substr(0, line.text.find(';'));
    }
    return kNoComment;
}

std::string MemberProfileSystem::GetAprilFoolsProfileComment() {
    if (SelectName.empty()) return kNoComment;
    // GetOptional is used so that a member without such a text is not reported as a missing key.
    return Localization::Translation::GetOptional("original.aprilfools_profile_" + SelectName);
}

std::vector<std::string> MemberProfileSystem::GetProfileBundleName(const std::string& route) {
    // Common and first-day routes are keyed by two characters, others by one. The holiday and
    // theme cases below replace this key.
    std::string key = route.substr(0, route.starts_with(COMMON_ROUTE) || route.starts_with(ROUTES::FIRST_DAY) ? 2 : 1);
    if (Special::IsChristmasRoute(route)) {
        key = Constants::SPC_ROUTES::COMMON_1;
    } else if (Special::IsAprilFoolsRoute(route)) {
        key = Constants::SPF_ROUTES::COMMON_1;
    } else if (Special::IsIvrelAfterRoute(route)) {
        key = ROUTES::IVREL;
    } else if (GamePlay::AprilFoolsDay && GamePlay::AprilFoolsTheme() &&
               CurrentDay() < Constants::DAYS_LIMIT::ORIGINAL_MAX_DAY) {
        key = kAprilFools;
    }
    // An unknown key falls back to the default entry, which has to exist because `at` throws
    // otherwise.
    return PROFILE::ROUTE_MAP.at(PROFILE::ROUTE_MAP.contains(key) ? key : kDefault);
}

void MemberProfileSystem::InitBackground() {
    // Only unloads the bundle of default backgrounds; nothing is loaded in its place.
    AssetBundleManager::Unload(std::string(PROFILE::PATH) + PROFILE::PROFILE_BG + kDefault);
}

int MemberProfileSystem::CurrentDay() {
    // Keeps days outside the main story within 1 and its last day.
    return Manager::Player ? std::clamp(Manager::Player->GetThisDay(), 1, Constants::DAYS_LIMIT::ORIGINAL_MAX_DAY) : 1;
}

int MemberProfileSystem::CurrentSection() {
    // A section that does not parse as a number counts as 0.
    return Manager::Player ? Text::ParseInt(Manager::Player->GetThisSection()).value_or(0) : 0;
}

int MemberProfileSystem::GetRouteDay(const std::string& routePart, bool isSpecial) {
    // Special stories have one day, except that Christmas routes other than the first common one
    // are day 2.
    if (isSpecial) return Special::IsChristmasRoute(routePart) && routePart != Constants::SPC_ROUTES::COMMON_1 ? 2 : 1;
    if (Text::Contains(routePart, ROUTES::FIRST_DAY)) return 1;
    if (Text::Contains(routePart, COMMON_ROUTE)) {
        // The second digit sets the day: "12", "22" and "32" all mean day 3.
        return DayByDigits(
            routePart,
            {{"11", 2}, {"21", 2}, {"31", 2}, {"12", 3}, {"22", 3}, {"32", 3}, {"13", 4}, {"23", 4}, {"33", 4}});
    }
    if (Text::Contains(routePart, ROUTES::IVREL_PROFIE_COMMENT)) {
        return DayByDigits(routePart, {{"11", 1}, {"12", 2}, {"13", 3}, {"14", 4}});
    }
    // A first digit of 1 covers days 5 to 7, and a 2 covers days 8 to 10.
    return DayByDigits(routePart, {{"11", 5}, {"12", 6}, {"13", 7}, {"21", 8}, {"22", 9}, {"23", 10}});
}

bool MemberProfileSystem::IsCommonProfileID(const std::string& routePart) {
    // The player is tested first, so its groups are not read when there is none.
    return Manager::Player && std::ranges::any_of(Manager::Player->FindCommonGroup(), [&](const auto& common) {
               return Text::Contains(routePart, common);
           });
}

std::string MemberProfileSystem::GetProfileID(const std::string& code) {
    const auto state = Manager::Player ? Manager::Player->CurrentSaveState : nullptr;
    // Before a game has started there is no id, and SelectName keeps its value.
    if (!state || state->GameStartTimestamp <= 0) return {};
    SelectName = code;
    const std::string route = state->Route;
    // Special stories use the route itself as the first part of the id; the main stories need the
    // name for the day.
    const std::string routePart =
        Special::CheckSpecialRoute() ? route : GetParsedOriginalRouteName(route, CurrentDay());
    return Text::Format("{0}_{1}_{2}", routePart, code, CurrentSection());
}

}  // namespace Nimbra::Cloud::SubManager
