#include "interface/component/base_transitory.h"

#include "interface/control/audio.h"

namespace Nimbra::Component::Transitory {

void BaseTransitory::CloseDown() {
    // Hidden at once, so that whatever runs next in this frame finds it gone.
    Self().Hide();
    Destroy();
}

void BaseTransitory::CloseOnClick(const Platform::Button& button, const char* effect, Platform::Action then) {
    button.SetAction(Guard([this, effect, then] {
        Control::Audio::StartSfx(effect);
        CloseDown();
        then();
    }));
}

}  // namespace Nimbra::Component::Transitory
