/*
 * Moves a glow by handing its place to the component's flyTo once a frame, first between two fixed
 * points and then on to the caller's end point. Once there, it narrows the line to nothing, plays
 * a sound and runs the callback.
 */
#include "home/donation/donation_lerp_effector.h"

#include <algorithm>
#include <cmath>

#include "foundation/config/constants.h"
#include "interface/control/audio.h"

namespace Nimbra::Donaition {

using Platform::Frame;
using Platform::Routine;
using Platform::Vector2;

Vector2 DonationLerpEffector::Slerp(Vector2 from, Vector2 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The cross and dot products give the signed shorter turn. From (1, 0) to (0, 2) they are 2
    // and 0, a quarter turn, so t = 0.5 lies at 45 degrees and distance 1.5.
    const float turn = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    const float angle = std::atan2(from.y, from.x) + turn * t;
    return Vector2{std::cos(angle), std::sin(angle)} * std::lerp(std::hypot(from.x, from.y), std::hypot(to.x, to.y), t);
}

Routine DonationLerpEffector::Fly(Vector2 from, Vector2 to) {
    for (float t = 0; t < 1;) {
        // The last step may pass 1; Slerp clamps it, so the arc ends exactly on its target.
        t += Frame::DeltaTime();
        const Vector2 place = Slerp(from, to, t);
        Self().Call("flyTo", {place.x, place.y});
        co_await Platform::NextFrame();
    }
}

Routine DonationLerpEffector::StartEffec(Vector2 endPos, Platform::Action callback) {
    constexpr Vector2 StartPos{-190, -330}, MiddlePos{200, 90};
    constexpr float kWidth = 400, kShrinkRate = 3.5f;
    Self().Set("lineWidth", kWidth);
    co_await Fly(StartPos, MiddlePos);
    co_await Fly(MiddlePos, endPos);
    for (float t = 0; t < 1;) {
        t += kShrinkRate * Frame::DeltaTime();
        Self().Set("lineWidth", kWidth * (1 - std::min(t, 1.0f)));
        co_await Platform::NextFrame();
    }
    Control::Audio::StartSfx(Constants::AUDIO::SFX::CLICK_TING_METAL);
    callback();
}

}  // namespace Nimbra::Donaition

NIMBRA_COMPONENT(Nimbra::Donaition::DonationLerpEffector)
