/*
 * Maps a route name to a theme colour through one static table, read from the top, so the first
 * matching row decides.
 */
#include "game_flow/control/npc_meta.h"

#include "foundation/config/constant_types.h"
#include "foundation/config/presentation_constants.h"
#include "platform/text.h"

namespace Nimbra::Control {

Platform::Color NPCMeta::ResolveColorByRoute(const std::string& route) {
    namespace COLOR = Constants::COLOR;
    struct Theme {
        Constants::TextList routes;
        const char* badRoutePart;
        Platform::Color color;
    };
    static const Theme kThemes[]{{{"h"}, "hb", COLOR::TORVANE},   {{"g"}, "gb", COLOR::DRAV},
                                 {{"s"}, "sb", COLOR::CORVIN},    {{"y"}, "yb", COLOR::PELLARO},
                                 {{"j"}, "jb", COLOR::MIRELKA},   {{"v"}, "vb", COLOR::TOLVEK},
                                 {{"r"}, nullptr, COLOR::NERITH}, {{"a", "ab", "x", "u"}, "ub", COLOR::SOREL}};
    for (const auto& [routes, badRoutePart, color] : kThemes) {
        // A row matches when the route equals one of its names or contains its bad part: "gb2"
        // equals no name but contains "gb", so it gets DRAV. The "r" row has no bad part and
        // matches by exact name only.
        if (routes.Contains(route) || (badRoutePart && Platform::Text::Contains(route, badRoutePart))) return color;
    }
    return Platform::Color::Bytes(255, 255, 255, 1);
}

}  // namespace Nimbra::Control
