/*
 * Opens the stored link on a tap, read and trimmed only then, so SetUrl may also follow SetButton.
 */
#include "script_engine/chat/component/url_button.h"

#include "platform/desktop.h"
#include "platform/text.h"

namespace Nimbra::Chat::Component {

void urlButton::SetButton() {
    button.SetAction(Guard([this] { Platform::Desktop::OpenUrl(Platform::Text::Trim(link)); }));
}

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::urlButton)
