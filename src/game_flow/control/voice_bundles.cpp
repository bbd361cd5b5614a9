/*
 * Maps the voice bundle name of a scene to the one under which its voices are stored. The tables
 * hold short names, which Named extends with the voice directory before they are compared or
 * returned. Renamed hands back its input when no rule applies, whereas Exception returns nothing.
 */
#include "game_flow/control/voice_bundles.h"

#include "asset_bundles/config/asset_bundle.h"
#include "foundation/config/route_constants.h"
#include "platform/text.h"

namespace Nimbra::Control::VoiceBundles {

namespace Text = Platform::Text;
namespace ROUTES = Constants::ROUTES;

std::string Named(const std::string& shortName) {
    return std::string(Constants::ASSET_BUNDLE::DIRECTORY::VN_VOICE) + "/" + shortName;
}

std::string Renamed(const std::string& presentName, const std::string& section) {
    // Matches anywhere in the name and discards the rest, so all scenes of this DLC share one
    // bundle.
    if (Text::Contains(presentName, ROUTES::DALTORVANE_DLC_ROUTE)) return Named(ROUTES::DALTORVANE_DLC_ROUTE);
    if (Text::EqualsIgnoreCase(presentName, Named("sp2b_3_v"))) return Named("sp22_4_v");
    // A section of "5" gives the short name "rbh_5_v".
    if (Text::Contains(presentName, "nerithbehind")) return Named("rbh_" + section + "_v");
    return presentName;
}

bool IsAbsentOnly(const std::string& absentName) {
    constexpr std::array kNames{"ga2rb_7_v", "ga3b_7_v",  "ha2b_8_v",  "ha2rb_9_v", "ha3b_9_v", "ja1rb_0_v",
                                "sa1b_9_v",  "sa1b_10_v", "sa1rb_9_v", "sa2rb_5_v", "sa3b_5_v", "ya2rb_0_v"};
    return std::ranges::any_of(kNames, [&](const char* name) { return absentName == Named(name); });
}

std::optional<std::string> Exception(const std::string& presentName, const std::string& route) {
    struct Row {
        const char* name;
        /// Null for every route.
        const char* route;
        const char* replacement;
    };
    // The first match wins, so a row bound to a route must stand before the null row of the same
    // name. For "sp23_5_v", CORVIN_BAD2_RP gives "sa2rb_5_v" and other routes give "sa3b_5_v".
    constexpr Row kRows[]{{"hp21_8_v", nullptr, "ha2b_8_v"}, {"sp23_5_v", ROUTES::CORVIN_BAD2_RP, "sa2rb_5_v"},
                          {"sp23_5_v", nullptr, "sa3b_5_v"}, {"yp23_5_v", ROUTES::PELLARO_BAD2_RP, "ya2rb_0_v"},
                          {"yp23_5_v", nullptr, "yp3b_5_v"}, {"sp13_9_v", ROUTES::CORVIN_BAD_RP, "sa1rb_9_v"},
                          {"sp13_9_v", nullptr, "sa1b_9_v"}};
    for (const Row& row : kRows) {
        // The null test has to come first, as a string must not be compared with a null pointer.
        if (presentName == Named(row.name) && (!row.route || route == row.route)) return Named(row.replacement);
    }
    return std::nullopt;
}

}  // namespace Nimbra::Control::VoiceBundles
