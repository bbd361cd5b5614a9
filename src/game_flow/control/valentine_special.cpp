/*
 * Counts white and dark hearts by the route code passed in, ignoring other codes, and picks the
 * ending from the dark count alone.
 */
#include "game_flow/control/valentine_special.h"

#include "foundation/config/route_constants.h"

namespace Nimbra::Control {

namespace ROUTES = Constants::ROUTES;

void ValentineSpecial::SetValentine(bool isValentine) {
    IsValentine = isValentine;
    CorvinHeart_Dark = 0;
    CorvinHeart_White = 0;
}

void ValentineSpecial::AddHeart(const std::string& type) {
    if (type == ROUTES::CORVIN) ++CorvinHeart_White;
    if (type == ROUTES::CORVIN_BAD) ++CorvinHeart_Dark;
}

std::string ValentineSpecial::EndingBranch() {
    constexpr int kDarkEndingHearts = 3;
    // Two dark hearts still give the white ending and the third tips it, whatever the white count.
    return CorvinHeart_Dark >= kDarkEndingHearts ? ROUTES::CORVIN_VALENTINE_DARK : ROUTES::CORVIN_VALENTINE_WHITE;
}

}  // namespace Nimbra::Control
