#pragma once

#include "platform/engine.h"

namespace Nimbra::Chat::Component {

/// An animation that holds the script until it reports its end.
class ClosingEffect : public Platform::Component {
public:
    void Awake() override;
    void AnimaionFinsh() { finishAction(); }

protected:
    void Play(const char* state, Platform::Action onFinsh);

private:
    Platform::Action finishAction;
};

}  // namespace Nimbra::Chat::Component
