/*
 * Chooses the picture of a save slot from the route it was saved on. The table is searched from
 * the top, and the first row that fits gives the path, so the order of the rows is part of the
 * rule.
 */
#include "interface/sprite_control/save_state_list.h"

#include "foundation/config/constants.h"
#include "platform/engine/resources.h"
#include "platform/text.h"

namespace Nimbra::SpriteControl {
namespace {

namespace ROUTES = Constants::ROUTES;

/// A route matches by being `code` or by holding `part`. The first row that matches wins.
struct SlotPicture {
    const char* code;
    // Null for a route that has to match `code` exactly.
    const char* part;
    const char* path;
};

// The first three rows have no `part`, so a longer route that merely contains "c1" does not get
// the common emblem. Where both fields hold the same constant, containing it is enough.
constexpr SlotPicture kSlotPictures[] = {
    {"c1", nullptr, "Emblems/common"},
    {"c2", nullptr, "Emblems/deep"},
    {"c3", nullptr, "Emblems/another"},
    {Constants::SPC_ROUTES::COMMON_1, Constants::SPC_ROUTES::COMMON_1, "Emblems/christmas"},
    {Constants::SPF_ROUTES::COMMON_1, Constants::SPF_ROUTES::COMMON_1, "Emblems/april_fools"},
    {ROUTES::TORVANE, ROUTES::TORVANE_BAD, "Portraits/h"},
    {ROUTES::DRAV, ROUTES::DRAV_BAD, "Portraits/g"},
    {ROUTES::CORVIN, ROUTES::CORVIN_BAD, "Portraits/s"},
    {ROUTES::PELLARO, ROUTES::PELLARO_BAD, "Portraits/y"},
    {ROUTES::MIRELKA, ROUTES::MIRELKA_BAD, "Portraits/j"},
    {ROUTES::TOLVEK, ROUTES::TOLVEK_BAD, "Portraits/v"},
    {ROUTES::UNKNOWN, ROUTES::UNKNOWN_BAD, "Portraits/u"},
    {ROUTES::IVREL, nullptr, "Portraits/sa"},
};

}  // namespace

Platform::Sprite SaveStateList::GetProfileSlotSprite(const std::string& route) {
    for (const auto& [code, part, path] : kSlotPictures) {
        if (route == code || (part && Platform::Text::Contains(route, part)))
            return Platform::Resources::LoadSprite(path);
    }
    // A slot whose route fits no row still gets a picture, the empty emblem.
    return Platform::Resources::LoadSprite("Emblems/empty");
}

}  // namespace Nimbra::SpriteControl
