/*
 * Fills in the time of a text message and sets the inset of its wrap, through four template
 * values, by who wrote it.
 */
#include "script_engine/chat/component/text_bubble.h"

#include "foundation/config/setting_constants.h"
#include "foundation/localization/locality.h"

namespace Nimbra::Chat::Component {

TextBubble& TextBubble::SetTimeText(std::string_view text) {
    timeText.SetText(text);
    return *this;
}

void TextBubble::SetLayoutGroupBubbleWrap(int left, int right, int top, int bottom) {
    Self().Set("wrapLeft", left);
    Self().Set("wrapRight", right);
    Self().Set("wrapTop", top);
    Self().Set("wrapBottom", bottom);
}

void TextBubble::SetNpcTextayoutGroupBubbleWrap() { SetLayoutGroupBubbleWrap(0, 80, 0, 0); }

// With the language set to Taiwan the left inset is 80, mirroring the 80 an NPC's bubble has on
// its right; otherwise all four are 0.
void TextBubble::SetPlayerTextLayoutGroupBubbleWrap() {
    SetLayoutGroupBubbleWrap(Localization::Locality::GetLanguage() == Constants::LOCALE::TAIWAN ? 80 : 0, 0, 0, 0);
}

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::TextBubble)
