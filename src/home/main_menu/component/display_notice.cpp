/*
 * Splits a count into two digit images: 42 shows 4 and 2, 7 hides the first image, and 150 is
 * shown as 99.
 */
#include "home/main_menu/component/display_notice.h"

#include <algorithm>

#include "interface/sprite_control/general.h"

namespace Nimbra::MainMenu::Component {

void DisplayNotice::UpdateCount(int count) {
    background.SetActive(count > 0);
    if (count <= 0) return;
    // Capping first keeps both the quotient and the remainder below within 0 to 9.
    const int shown = std::min(count, 99);
    digit1.SetActive(shown >= 10);
    digit1.SetSprite(SpriteControl::General::GetDigitSprite(shown / 10));
    digit2.SetSprite(SpriteControl::General::GetDigitSprite(shown % 10));
    background.Set("text", std::to_string(shown));
}

}  // namespace Nimbra::MainMenu::Component

NIMBRA_COMPONENT(Nimbra::MainMenu::Component::DisplayNotice)
