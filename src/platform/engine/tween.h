#pragma once

#include <memory>

#include "platform/engine/ease.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Nimbra::Platform {

/// A change over time. It starts with the next frame, from the value that its target has then, and ends with its
/// target. Copies name the same tween.
///
///     Tween::Fade(panel, 0, 0.3f).SetEase(Ease::Linear).OnComplete(Guard([this] { Destroy(); }));
class Tween {
public:
    struct State;
    enum class Loop { Restart, Yoyo };

    Tween() = default;

    static Tween Fade(const Object& target, float alpha, float seconds);
    /// To an offset from the target's own place.
    static Tween Move(const Object& target, Vector2 offset, float seconds);
    static Tween MoveX(const Object& target, float x, float seconds);
    static Tween MoveY(const Object& target, float y, float seconds);
    static Tween Scale(const Object& target, Vector2 scale, float seconds);
    static Tween Scale(const Object& target, float scale, float seconds);
    static Tween Rotate(const Object& target, float degrees, float seconds);
    static Tween Tint(const Object& target, Color color, float seconds);
    /// Any number, for as long as `target` lives.
    static Tween Number(const Object& target, float from, float to, float seconds, Callback<float> apply);

    /// An empty sequence, which lives as long as `target` does. Set a tween up before adding it.
    static Tween Sequence(const Object& target);
    Tween Append(const Tween& next) const;
    /// Runs beside the tween that was appended last.
    Tween Join(const Tween& other) const;
    Tween Insert(float atSeconds, const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// With `complete`, jumps to the end first.
    void Kill(bool complete = false) const;
    static void KillAll(const Object& target);
    /// `co_await tween.Finished();`
    Until Finished() const;

    /// Moves every tween on by a frame. The engine does this.
    static void StepAll();
    /// Whether a tween has frames to play.
    static bool IsAnyRunning();

private:
    explicit Tween(std::shared_ptr<State> state);

    std::shared_ptr<State> state;
};

}  // namespace Nimbra::Platform
