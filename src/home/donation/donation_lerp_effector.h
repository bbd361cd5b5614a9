#pragma once

#include "platform/engine.h"

namespace Nimbra::Donaition {

/// A glow that flies in along two arcs and then shrinks away. Positions are offsets from the centre of the screen.
class DonationLerpEffector : public Platform::Component {
public:
    /// Turns about the origin from one point to the other, while the distance from it changes evenly.
    static Platform::Vector2 Slerp(Platform::Vector2 from, Platform::Vector2 to, float t);

    void StartEffect(Platform::Vector2 endPos, Platform::Action callback) {
        StartRoutine(StartEffec(endPos, std::move(callback)));
    }

private:
    Platform::Routine StartEffec(Platform::Vector2 endPos, Platform::Action callback);
    Platform::Routine Fly(Platform::Vector2 from, Platform::Vector2 to);
};

}  // namespace Nimbra::Donaition
