/*
 * Decides the next route from a checkpoint and the player's hearts, and the party's ending from
 * the guest count. GetRouteFromCheckPoint selects a rule by the checkpoint's text and changes
 * nothing. SetRouteFromCheckpoint goes through it and is the step that writes the result to the
 * save state. The seven character rules share CharacterRule::Decide and differ only in their data,
 * while the common, Christmas, April Fools and Ivrel rules have code of their own. The last
 * helpers answer questions about the current slot's route or the day list.
 */
#include "game_flow/control/route.h"

#include "foundation/chatroom_list/partyroom.h"
#include "foundation/config/route_constants.h"
#include "foundation/day_list/day.h"
#include "foundation/day_list/partial_day.h"
#include "platform/text.h"
#include "progress/cloud/manager.h"
#include "progress/cloud/player.h"
#include "progress/day_list/list_resolver.h"
#include "story_tables/config/april_fools_class_constants.h"
#include "story_tables/config/christmas_class_constants.h"
#include "story_tables/config/ivrel_after.h"

namespace Nimbra::Control {
namespace {

namespace Text = Platform::Text;
namespace ROUTES = Constants::ROUTES;
namespace CHECKPOINT = Constants::ROUTES::CHECKPOINT;
using Cloud::Save::Heart;

/// One of a character's three checkpoints.
struct Gate {
    /// More bad hearts than this lead to the bad ending.
    int badLimit;
    /// A total of this or less leads to `relationshipEnding`, where the gate has one.
    int totalLimit = 0;
    // Null marks a gate that tests bad hearts only, and its totalLimit is then ignored.
    const char* relationshipEnding = nullptr;
};

// The thresholds of one character. The member pointers name that character's two counters in
// Heart, which lets a single Decide serve the whole table.
struct CharacterRule {
    const char* code;
    int Heart::*good;
    int Heart::*bad;
    std::array<Gate, 3> gates;

    int Total(const Heart& heart) const { return heart.*good + heart.*bad; }

    // Bad hearts are tested before the total, so they win when both limits are met. For Pellaro at
    // "yb", 25 bad gives "yb"; 10 bad with 125 good totals 135 and gives "yb_rp"; one more good
    // heart keeps the current route.
    std::string Decide(const Heart& heart, const std::string& route, const std::string& checkpoint) const {
        constexpr std::array kGateSuffixes{"b", "b2", "b3"};
        for (size_t index = 0; index < gates.size(); ++index) {
            // The code and suffix must match the whole checkpoint. One that fits no gate falls
            // through to the current route.
            if (checkpoint != std::string(code) + kGateSuffixes[index]) continue;
            const Gate& gate = gates[index];
            // The bad ending's route has the same name as its checkpoint, so the checkpoint itself
            // is the answer.
            if (heart.*bad > gate.badLimit) return checkpoint;
            if (gate.relationshipEnding && Total(heart) <= gate.totalLimit) return gate.relationshipEnding;
        }
        return route;
    }
};

// clang-format off
constexpr CharacterRule kPellaro{"y", &Heart::Pellaro, &Heart::PellaroBad, {{{24, 135, "yb_rp"}, {39}, {59, 180, "yb2_rp"}}}};
constexpr CharacterRule kDrav   {"g", &Heart::Drav,    &Heart::DravBad,    {{{54, 150, "gb_rp"}, {54}, {54, 200, "gb2_rp"}}}};
constexpr CharacterRule kMirelka{"j", &Heart::Mirelka, &Heart::MirelkaBad, {{{24, 120, "jb_rp"}, {49}, {59, 200, "jb2_rp"}}}};
constexpr CharacterRule kCorvin {"s", &Heart::Corvin,  &Heart::CorvinBad,  {{{29, 150, "sb_rp"}, {34}, {34, 220, "sb2_rp"}}}};
constexpr CharacterRule kTorvane{"h", &Heart::Torvane, &Heart::TorvaneBad, {{{39, 130, "hb_rp"}, {49}, {69, 220, "hb2_rp"}}}};
// Here the second gate has the relationship ending and the third has none, unlike in the other
// rows. At "vb2", 95 bad is still within the limit, and with 204 good the total of 299 gives
// "vb2_rp".
constexpr CharacterRule kTolvek {"v", &Heart::Tolvek,  &Heart::TolvekBad,  {{{45, 199, "vb_rp"}, {95, 299, "vb2_rp"}, {95}}}};
constexpr CharacterRule kUnknown{"u", &Heart::Unknown, &Heart::UnknownBad, {{{45, 154, "ub_rp"}, {135}, {235, 449, "ub2_rp"}}}};
// clang-format on

const Constants::TextList kSadBadCheckpoints{CHECKPOINT::SA1SB, CHECKPOINT::SA2SB, CHECKPOINT::SA3SB,
                                             CHECKPOINT::SA4SB};

/// The guests that each route's good ending needs.
const Constants::NumberMap kGuestsNeeded{{"y", 10}, {"g", 10}, {"j", 10}, {"s", 10}, {"h", 10}, {"v", 17}, {"u", 16}};

}  // namespace

// An empty result differs from getting `currentRoute` back: the latter means that a rule applied
// and left the player where they were.
std::optional<std::string> Route::GetRouteFromCheckPoint(const std::string& checkpoint, const std::string& currentRoute,
                                                         const Heart& heart) {
    if (checkpoint == CHECKPOINT::COMMON1) return DetermineCommon1Route(heart);
    if (checkpoint == CHECKPOINT::COMMON2) return DetermineCommon2Route(heart);
    if (checkpoint == CHECKPOINT::COMMON3) return DetermineCommon3Route(heart);
    // These contain "sb", which would otherwise make them Corvin's.
    if (kSadBadCheckpoints.Contains(checkpoint)) return DetermineIvrelAfterRoute(heart, currentRoute, checkpoint);

    // The functions share one signature so that they fit this table, which is why some take
    // arguments they hardly use.
    static constexpr std::pair<const char*, decltype(&DeterminePellaroRoute)> kRulesByPart[]{
        {CHECKPOINT::YB, DeterminePellaroRoute},
        {CHECKPOINT::GB, DetermineDravRoute},
        {CHECKPOINT::JB, DetermineMirelkaRoute},
        {CHECKPOINT::SB, DetermineCorvinRoute},
        {CHECKPOINT::HB, DetermineTorvaneRoute},
        {CHECKPOINT::VB, DetermineTolvekRoute},
        {CHECKPOINT::UB, DetermineUnknownRoute},
        {Constants::SPC_ROUTES::CHECKPOINT::CHRISTMAS_DAY1, DetermineChristmasRoute},
        {Constants::SPF_ROUTES::CHECKPOINT::APRILFOOLS_DAY1, DetermineAprilfoolsRoute},
        {CHECKPOINT::AB, DetermineIvrelAfterRoute},
        {CHECKPOINT::ANE, DetermineIvrelAfterRoute}};
    for (const auto& [part, decide] : kRulesByPart) {
        // Matching is by containment and the first hit ends the search, so a part that occurs
        // inside another checkpoint's name makes the row order matter.
        if (Text::Contains(checkpoint, part)) return decide(heart, currentRoute, checkpoint);
    }
    return std::nullopt;
}

// Only previews the outcome; the player is left unchanged. Without a chatroom or a save state
// there is no result.
std::optional<std::string> Route::GetRouteFromCheckpoint(Player& player, const ChatroomList::ChatroomPtr& chatroom) {
    if (!chatroom || !player.CurrentSaveState) return std::nullopt;
    return GetRouteFromCheckPoint(chatroom->RouteCheckpoint, player.CurrentSaveState->Route, *player.Heart);
}

void Route::SetRouteFromCheckpoint(Player& player, const ChatroomList::ChatroomPtr& chatroom,
                                   const std::shared_ptr<Cloud::Save::Script>& record) {
    const auto route = GetRouteFromCheckpoint(player, chatroom);
    // With no rule for the checkpoint, neither the save state nor the record is touched. When the
    // rule keeps the route, the record is still marked as passed.
    if (!route) return;
    player.CurrentSaveState->Route = *route;
    if (record) record->HasPassedCheckpoint = true;
}

// Good and bad hearts count alike here. With Pellaro and Mirelka both at 60 and Drav at 40, the
// list order gives "y"; if the best total is 54, the route is COMMON1_BAD.
std::string Route::DetermineCommon1Route(const Heart& heart) {
    // The first of equals wins.
    const auto favourite =
        std::ranges::max({kPellaro, kMirelka, kDrav}, {}, [&](const CharacterRule& rule) { return rule.Total(heart); });
    return favourite.Total(heart) >= 55 ? favourite.code : ROUTES::COMMON1_BAD;
}

std::string Route::DetermineCommon2Route(const Heart& heart) {
    const int corvin = kCorvin.Total(heart);
    int torvane = kTorvane.Total(heart);
    // A Torvane total of 1000 or more loses 1000 once Corvin has 151. With 1100 against 160,
    // Torvane drops to 100 and Corvin leads; against 150 the 1100 stands and Torvane leads.
    if (torvane >= 1000 && corvin >= 151) torvane -= 1000;
    // Only the leader is measured, and a tie goes to Corvin. Corvin at 79 with Torvane at 70 ends
    // in COMMON2_BAD, although 70 would have been enough for Torvane as leader.
    if (corvin >= torvane) return corvin >= 80 ? ROUTES::CORVIN : ROUTES::COMMON2_BAD;
    return torvane >= 60 ? ROUTES::TORVANE : ROUTES::COMMON2_BAD;
}

std::string Route::DetermineCommon3Route(const Heart& heart) {
    const int unknown = kUnknown.Total(heart);
    const int tolvek = kTolvek.Total(heart);
    // Ownership comes from the signed-in player, not from the hearts passed in. Without it the
    // Unknown total is ignored, however high.
    const bool ownsSorel = Cloud::Manager::Player && Cloud::Manager::Player->User->AsSorel;
    // A tie goes to Unknown, and a leading Unknown below 65 ends in COMMON3_BAD without a look at
    // Tolvek's own limit.
    if (ownsSorel && unknown >= tolvek) return unknown >= 65 ? ROUTES::UNKNOWN : ROUTES::COMMON3_BAD;
    return tolvek >= 75 ? ROUTES::TOLVEK : ROUTES::COMMON3_BAD;
}

std::string Route::DeterminePellaroRoute(const Heart& heart, const std::string& route, const std::string& checkpoint) {
    return kPellaro.Decide(heart, route, checkpoint);
}

std::string Route::DetermineDravRoute(const Heart& heart, const std::string& route, const std::string& checkpoint) {
    return kDrav.Decide(heart, route, checkpoint);
}

std::string Route::DetermineMirelkaRoute(const Heart& heart, const std::string& route, const std::string& checkpoint) {
    return kMirelka.Decide(heart, route, checkpoint);
}

std::string Route::DetermineCorvinRoute(const Heart& heart, const std::string& route, const std::string& checkpoint) {
    return kCorvin.Decide(heart, route, checkpoint);
}

std::string Route::DetermineTorvaneRoute(const Heart& heart, const std::string& route, const std::string& checkpoint) {
    return kTorvane.Decide(heart, route, checkpoint);
}

std::string Route::DetermineTolvekRoute(const Heart& heart, const std::string& route, const std::string& checkpoint) {
    return kTolvek.Decide(heart, route, checkpoint);
}

std::string Route::DetermineUnknownRoute(const Heart& heart, const std::string& route, const std::string& checkpoint) {
    return kUnknown.Decide(heart, route, checkpoint);
}

std::string Route::DetermineChristmasRoute(const Heart& heart, const std::string& route,
                                           const std::string& checkpoint) {
    namespace SPC = Constants::SPC_ROUTES;
    namespace FIRST = Config::ChristmasClassConstants::FIRSTDAY_BRANCH_HEART;
    namespace SECOND = Config::ChristmasClassConstants::SECOND_BRANCH_HEART;
    if (checkpoint == SPC::CHECKPOINT::CHRISTMAS_DAY1) {
        // The order of these tests is the priority: the first character to reach their threshold
        // wins, even if a later one has more hearts. Bad hearts play no part.
        if (heart.Torvane >= FIRST::TORVANE) return SPC::TORVANE;
        if (heart.Drav >= FIRST::DRAV) return SPC::DRAV;
        if (heart.Corvin >= FIRST::CORVIN) return SPC::CORVIN;
        if (heart.Pellaro >= FIRST::PELLARO) return SPC::PELLARO;
        return heart.Mirelka >= FIRST::MIRELKA ? SPC::MIRELKA : SPC::DEFAULT;
    }
    if (checkpoint != SPC::CHECKPOINT::CHRISTMAS_DAY2) return route;
    if (heart.Unknown >= SECOND::UNKONOW_BAD) return SPC::UNKNOWN;
    // Only the default route has to prove itself by its good hearts; a character's route passes
    // unchanged.
    return route != SPC::DEFAULT || heart.GetAllGoodHeart() >= SECOND::DEFAULT ? route : SPC::DEFAULT_BAD;
}

std::string Route::DetermineAprilfoolsRoute(const Heart& heart, const std::string& route,
                                            const std::string& checkpoint) {
    namespace SPF = Constants::SPF_ROUTES;
    namespace LIMIT = Config::AprilFoolsClassConstants::CHECKPOINT_HEART_INFO;
    if (checkpoint != SPF::CHECKPOINT::APRILFOOLS_DAY1) return route;
    // Bad hearts are tested first, so reaching that limit outweighs any number of good ones.
    if (heart.DravBad >= LIMIT::DRAV_BAD) return SPF::DEFAULT_BAD;
    return heart.Drav < LIMIT::DRAV_GOOD ? SPF::DEFAULT_NOMAL : SPF::DEFAULT_GOOD;
}

std::string Route::DetermineIvrelAfterRoute(const Heart& heart, const std::string& route,
                                            const std::string& checkpoint) {
    namespace IVREL = Config::IvrelAfter::RouteScriptFileName;
    if (checkpoint == CHECKPOINT::AB) {
        // 51 bad hearts give BAD_1. With 50 bad, 49 good totals 99 and gives BAD_1_RP, while 50
        // good keeps the route.
        if (heart.IvrelBad > 50) return IVREL::BAD_1;
        return heart.Ivrel + heart.IvrelBad <= 99 ? IVREL::BAD_1_RP : route;
    }
    // From here on heart counts no longer matter. The checkpoint only says whether to consult
    // Trigger, which picks the route, so a trigger of AB3 met at AB2 gives BAD_3.
    const bool followsTrigger =
        checkpoint == CHECKPOINT::AB2 || checkpoint == CHECKPOINT::AB3 || kSadBadCheckpoints.Contains(checkpoint);
    if (!followsTrigger || heart.Trigger.empty()) return route;
    if (heart.Trigger == CHECKPOINT::AB2) return IVREL::BAD_2;
    if (heart.Trigger == CHECKPOINT::AB3) return IVREL::BAD_3;
    // A trigger other than AB2 and AB3 is itself the name of the route.
    return heart.Trigger;
}

std::shared_ptr<Archive::Script> Route::DetermineRouteEndingScript(Player& player,
                                                                   const ChatroomList::Partyroom& partyroom) {
    const auto guests = std::ssize(player.BuildGoodRatedEmails());
    const auto needed = kGuestsNeeded.find(Text::ToLower(player.CurrentSaveState->Route));
    // On "y", 10 guests earn the good ending and 9 the normal one. A route that is not in the
    // table, such as "yb", gets the normal ending whatever the count.
    return needed != kGuestsNeeded.end() && guests >= needed->second ? partyroom.GoodEnding : partyroom.NormalEnding;
}

bool Route::BadRouteCheck() {
    const std::string route = Cloud::Manager::GetCurrentRoute();
    return std::ranges::any_of(ROUTES::DEFAULT_BAD_ROUTE_GROUP,
                               [&](const auto& bad) { return Text::Contains(route, bad); });
}

std::string Route::GetSpecialCommonRoute() {
    for (const auto& common : Constants::SPECIAL_ROUTES::COMMON_ROUTES) {
        // Returns the matching entry of the list, not the full route, and the earliest entry wins.
        if (Text::Contains(Cloud::Manager::GetCurrentRoute(), common)) return common;
    }
    return {};
}

int Route::GetBadRouteDayNumber(const std::string& route) {
    for (const auto& day : DayList::ListResolver::GetDayForName(route)) {
        // Looks for a partial day with exactly this route and takes the first day that has one; if
        // there is none, the answer is day 1.
        if (std::ranges::any_of(day->PartialDays, [&](const auto& part) { return part->Route == route; })) {
            return day->Number;
        }
    }
    return 1;
}

}  // namespace Nimbra::Control
