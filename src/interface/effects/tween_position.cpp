/*
 * Awake reads the settings, Start arms the delay, and Update counts the delay down, then advances
 * `playTime` and sets the offset frame by frame. Position turns `playTime` into a place. Once
 * `playTime` exceeds `duration`, FinishRound either ends the move or begins the next round.
 */
#include "interface/effects/tween_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Nimbra {
namespace {

using Platform::Vector2;

Vector2 Straight(Vector2 from, Vector2 to, float share) { return from + (to - from) * share; }

/// Turns about the origin while the distance from it changes evenly.
Vector2 Spherical(Vector2 from, Vector2 to, float share) {
    // The origin has no direction, so there is no angle to turn from or to.
    if (from == Vector2() || to == Vector2()) return Straight(from, to, share);
    const float start = std::atan2(from.y, from.x);
    // The remainder picks the shorter way round: from 170 to -170 degrees the difference of -340
    // becomes 20.
    const float angle = start + std::remainder(std::atan2(to.y, to.x) - start, 2 * std::numbers::pi_v<float>) * share;
    const float distance = std::lerp(std::hypot(from.x, from.y), std::hypot(to.x, to.y), share);
    return Vector2{std::cos(angle), std::sin(angle)} * distance;
}

}  // namespace

void TweenPosition::Awake() {
    ePlayStyle = static_cast<PlayStyle>(Field("playStyle").AsInt());
    from = {Field("fromX").AsFloat(), Field("fromY").AsFloat()};
    to = {Field("toX").AsFloat(), Field("toY").AsFloat()};
    duration = Field("duration").AsFloat();
    startDelay = Field("startDelay").AsFloat();
}

void TweenPosition::Start() {
    isPlay = true;
    // A negative delay counts as none.
    delayTime = std::max(startDelay, 0.0f);
}

void TweenPosition::Update() {
    if (!isPlay) return;
    if (delayTime > 0) {
        delayTime -= Platform::Frame::DeltaTime();
    } else if (playTime > duration) {
        FinishRound();
    } else {
        playTime += Platform::Frame::DeltaTime();
        Self().SetOffset(Position());
    }
}

Vector2 TweenPosition::Position() const {
    if (ePlayStyle == PlayStyle::ONEC) return Spherical(from, to, std::min(playTime, 1.0f));
    if (ePlayStyle == PlayStyle::LOOP) return Spherical(from, to, 2 * playTime);
    // Arrives after half a second and stays there until `duration` has passed.
    return Straight(from, to, std::min(2 * playTime, 1.0f));
}

void TweenPosition::FinishRound() {
    isPlay = ePlayStyle != PlayStyle::ONEC;
    if (!isPlay) return;
    playTime = 0;
    // After the swap `from` is the end just headed for, so the next round leads back. LOOP keeps
    // its ends and jumps to the first.
    if (ePlayStyle == PlayStyle::PING_PONG) std::swap(from, to);
    Self().SetOffset(from);
}

}  // namespace Nimbra

NIMBRA_COMPONENT(Nimbra::TweenPosition)
