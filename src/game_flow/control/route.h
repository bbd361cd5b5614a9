#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/timeline_fwd.h"

namespace Nimbra::Cloud::Client {
class Player;
}
namespace Nimbra::Cloud::Save {
class Heart;
class Script;
}  // namespace Nimbra::Cloud::Save

namespace Nimbra::Control {

/// Which route a checkpoint leads to, which ending a party plays, and which endings the player has cleared.
class Route {
public:
    Route() = delete;

    using Heart = Cloud::Save::Heart;
    using Player = Cloud::Client::Player;

    /// The story chosen on the story select; neither flag means the deep story.
    static inline bool isCasualStory = false;
    static inline bool IsAnotherStory = false;

    /// The route entered at `checkpoint`; none when no rule knows the checkpoint.
    static std::optional<std::string> GetRouteFromCheckPoint(const std::string& checkpoint,
                                                             const std::string& currentRoute, const Heart& heart);
    /// The route that passing `chatroom` would give.
    static std::optional<std::string> GetRouteFromCheckpoint(Player& player, const ChatroomList::ChatroomPtr& chatroom);
    /// Puts that route in the save state and marks `record` as passed, in memory only.
    static void SetRouteFromCheckpoint(Player& player, const ChatroomList::ChatroomPtr& chatroom,
                                       const std::shared_ptr<Cloud::Save::Script>& record);

    static std::string DetermineCommon1Route(const Heart& heart);
    static std::string DetermineCommon2Route(const Heart& heart);
    static std::string DetermineCommon3Route(const Heart& heart);

    static std::string DeterminePellaroRoute(const Heart& heart, const std::string& route,
                                             const std::string& checkpoint);
    static std::string DetermineDravRoute(const Heart& heart, const std::string& route, const std::string& checkpoint);
    static std::string DetermineMirelkaRoute(const Heart& heart, const std::string& route,
                                             const std::string& checkpoint);
    static std::string DetermineCorvinRoute(const Heart& heart, const std::string& route,
                                            const std::string& checkpoint);
    static std::string DetermineTorvaneRoute(const Heart& heart, const std::string& route,
                                             const std::string& checkpoint);
    static std::string DetermineTolvekRoute(const Heart& heart, const std::string& route,
                                            const std::string& checkpoint);
    static std::string DetermineUnknownRoute(const Heart& heart, const std::string& route,
                                             const std::string& checkpoint);
    static std::string DetermineChristmasRoute(const Heart& heart, const std::string& route,
                                               const std::string& checkpoint);
    static std::string DetermineAprilfoolsRoute(const Heart& heart, const std::string& route,
                                                const std::string& checkpoint);
    static std::string DetermineIvrelAfterRoute(const Heart& heart, const std::string& route,
                                                const std::string& checkpoint);

    /// The party's good or normal ending, by the number of guests who attend.
    static std::shared_ptr<Archive::Script> DetermineRouteEndingScript(Player& player,
                                                                       const ChatroomList::Partyroom& partyroom);

    static void RefreshClearRouteList(const std::string& flags);
    static void RefreshChristmasClearRouteList(const std::string& flags);

    // Cleared endings of the signed-in player; `code` is a character's.
    static bool GetGoodRouteClearCheck(const std::string& code);
    static bool GetNormalRouteClearCheck(const std::string& code);
    static int GetBadRouteClearCount(const std::string& code);
    static bool GetBadRouteClearCheck(const std::string& code);
    /// Positions: 0 "b", 1 "b_rp", 2 "b2", 3 "b3", 4 "b2_rp".
    static bool IsBadRouteClear(const std::string& code, int position);
    static bool IsDaltorvaneBadRouteClear();
    /// Whether the common bad ending of the story that holds `route` is cleared.
    static bool GetCommonRouteClearCheck(const std::string& route);
    static bool IsPartipationRoute(const std::string& code);
    static bool IsClearSorelGoodEnding();
    static bool IsClearIvrelAfterGoodEnding();
    static bool IsClearIvrelAfterNormalEnding();
    static bool IsClearIvrelAfterGoodOrNormalEnding();
    static bool IsClearIvrelAfterGoodEndingOrNormal(const std::string& endings);
    static bool IsClearIvrelAfterBadEnding(const std::string& endingScript);
    static bool IsClearIvrelAfterBadEnding();
    static bool IsClearDaltorvaneDLcEnding();
    static bool ChristmasRouteClearCheck(const std::string& code);

    /// Whether the current slot is on a bad route.
    static bool BadRouteCheck();
    /// "spc", "spf" or "sa" for the special story the current slot is on; empty for any other.
    static std::string GetSpecialCommonRoute();
    /// What to append to `code` to replay the furthest ending that the player reached on it.
    static std::string GetLastClearRouteSyntax(const std::string& code);
    /// The day on which a bad route leaves its character's route.
    static int GetBadRouteDayNumber(const std::string& route);
};

}  // namespace Nimbra::Control
