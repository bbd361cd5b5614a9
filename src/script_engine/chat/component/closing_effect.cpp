/*
 * Plays an animator state and runs the stored action when the animator reports FINISHED.
 */
#include "script_engine/chat/component/closing_effect.h"

#include "foundation/config/presentation_constants.h"

namespace Nimbra::Chat::Component {

void ClosingEffect::Awake() {
    Self().As<Platform::Animator>().OnEvent(Constants::ANIM::STATE_HASH::FINISHED, Guard([this] { AnimaionFinsh(); }));
}

void ClosingEffect::Play(const char* state, Platform::Action onFinsh) {
    Self().Show();
    // Stored before the state starts, so the finish event finds this action.
    finishAction = std::move(onFinsh);
    Self().As<Platform::Animator>().Play(state);
}

}  // namespace Nimbra::Chat::Component
