#pragma once

#include "platform/engine.h"

namespace Nimbra::DaltorvaneDlc {

/// Passes on the commands that the result animation fires.
class AnimationEvent : public Platform::Component {
public:
    void Awake() override;
    void DaltorvaneAnimationEvent(const std::string& command) const { AniEvent(command); }

    Platform::Callback<const std::string&> AniEvent;
};

}  // namespace Nimbra::DaltorvaneDlc
