/*
 * Takes the "fired" values of its object and passes the first, as text, on through AniEvent.
 */
#include "extras/daltorvane_dlc/animation_event.h"

namespace Nimbra::DaltorvaneDlc {

void AnimationEvent::Awake() {
    Self().OnValues("fired", Guard([this](const std::vector<Platform::Value>& values) {
                        DaltorvaneAnimationEvent(values.at(0).AsText());
                    }));
}

}  // namespace Nimbra::DaltorvaneDlc

NIMBRA_COMPONENT(Nimbra::DaltorvaneDlc::AnimationEvent)
