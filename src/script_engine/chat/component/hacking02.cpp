/*
 * Raises the front strip's offset by one step per wait, reading both settings once when the
 * routine starts.
 */
#include "script_engine/chat/component/hacking02.h"

namespace Nimbra::Chat::Component {

void Hacking02::Awake() { maxHeight = frontRect.Height() - backRect.Height(); }

void Hacking02::OnEnable() { StartRoutine(Scroll()); }

Platform::Routine Hacking02::Scroll() {
    const float speed = Field("speed").AsFloat();
    const float waitTime = Field("waitTime").AsFloat();
    while (true) {
        co_await Platform::Seconds(waitTime);
        const float y = frontRect.Offset().y;
        // With speed 30 and maxHeight 100, y runs 30, 60, 90, then 30 again.
        frontRect.SetOffset({0, (y + speed >= maxHeight ? 0 : y) + speed});
    }
}

}  // namespace Nimbra::Chat::Component

NIMBRA_COMPONENT(Nimbra::Chat::Component::Hacking02)
