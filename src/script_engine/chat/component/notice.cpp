/*
 * Sets the notice's text, leaving its height and resizing to BaseComponent.
 */
#include "script_engine/chat/component/notice.h"

namespace Nimbra::Chat::Component {

void Notice::SetText(std::string_view text) { noticeText.SetText(text); }

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::Notice)
