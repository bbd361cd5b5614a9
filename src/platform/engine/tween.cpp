/*
 * Plays changes of a target's properties over time, alone or nested in sequences. The factory
 * functions put a shared State into the running list, and StepAll adds each frame's time to it and
 * calls Seek, which works out the round and lets Show apply the eased value. A sequence is a State
 * with members: its Show seeks each of them to its own time, so members leave the running list and
 * are driven by their sequence alone. Setters write to the shared State, so they affect every copy
 * of the Tween.
 */
#include "platform/engine/tween.h"

#include "platform/contain.h"
#include "platform/engine/frame.h"
#include "platform/engine/graphic.h"

namespace Nimbra::Platform {

struct Tween::State {
    struct Member {
        float at;
        std::shared_ptr<State> tween;
    };

    // The delay counts once, not per round: a delay of 1 and 3 loops of 2 seconds give 7. Loop
    // counts of 0 and -1 count as one round here.
    float Total() const { return delay + length * static_cast<float>(std::max(loops, 1)); }
    void Seek(float time);
    void Show(float time);
    void Rewind();

    Object target;
    float length = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1, round = 0;
    Loop loopKind = Loop::Restart;
    /// Reads the starting value, and gives the function that shows a share of the way.
    std::function<Callback<float>()> begin;
    Callback<float> apply;
    Action completed;
    std::vector<Member> members;
    float lastAppendAt = 0;
    int64_t madeInFrame = Frame::Count();
    bool finished = false, killed = false, paused = false, inSequence = false;
};

namespace {

// Elapsed time is a sum of float frame steps, so it may fall a hair short of an exact end or
// delay.
constexpr float kTolerance = 1e-4f;

std::vector<std::shared_ptr<Tween::State>> running;

float Mix(float from, float to, float share) { return from + (to - from) * share; }

Vector2 Mix(Vector2 from, Vector2 to, float share) { return from + (to - from) * share; }

Color Mix(Color from, Color to, float share) {
    return {Mix(from.r, to.r, share), Mix(from.g, to.g, share), Mix(from.b, to.b, share), Mix(from.a, to.a, share)};
}

std::shared_ptr<Tween::State> Make(const Object& target, float seconds) {
    auto state = std::make_shared<Tween::State>();
    state->target = target;
    state->length = std::max(seconds, 0.f);
    return running.emplace_back(state);
}

template <class T, class Read, class Write>
std::shared_ptr<Tween::State> Towards(const Object& target, T to, float seconds, Read read, Write write) {
    auto state = Make(target, seconds);
    // Runs at the first Show, not when the tween is made, so a tween later in a sequence starts
    // from where the earlier ones left the target.
    state->begin = [=]() -> Callback<float> {
        return [=, from = std::invoke(read, target)](float share) { std::invoke(write, target, Mix(from, to, share)); };
    };
    return state;
}

std::shared_ptr<Tween::State> MoveAlong(const Object& target, float Vector2::*axis, float to, float seconds) {
    const auto write = [axis](const Object& object, float value) {
        // The offset is read again at each step and only one axis is replaced, so MoveX and MoveY
        // can run on one target together.
        Vector2 offset = object.Offset();
        offset.*axis = value;
        object.SetOffset(offset);
    };
    return Towards(
        target, to, seconds, [axis](const Object& object) { return object.Offset().*axis; }, write);
}

}  // namespace

// Takes the time since the tween's start, delay included, and may be called with earlier times
// too, as a sequence that plays backwards does.
void Tween::State::Seek(float time) {
    if (killed || time < delay - kTolerance) return;
    const bool ends = loops >= 0 && time >= Total() - kTolerance;
    if (ends && finished) return;
    time = std::max(time - delay, 0.f);

    // At the end the last round is kept: 3 loops of 2 seconds give 6 / 2 = 3 at the end, but the
    // last round is 2, shown at its full length.
    const int newRound = ends ? std::max(loops, 1) - 1 : length > 0 ? static_cast<int>(time / length) : 0;
    // A frame can step over the end of a round. Showing the full length first lets the members
    // reach their ends and complete before they are rewound for the next round.
    if (std::exchange(round, newRound) < newRound && loopKind == Loop::Restart) {
        Show(length);
        for (const auto& member : members) member.tween->Rewind();
    }
    const float within = ends ? length : time - length * static_cast<float>(round);
    // Odd Yoyo rounds run backwards: with a length of 2, 3.5 seconds after the delay is round 1 at
    // 1.5, which is shown as 0.5.
    Show(loopKind == Loop::Yoyo && round % 2 ? length - within : within);
    // Set before the callback, so that the tween no longer counts as active inside it.
    finished = ends;
    if (ends && !killed) completed();
}

void Tween::State::Show(float time) {
    // The exchange makes this happen once; later rounds reuse the same starting value.
    if (begin) apply = std::exchange(begin, nullptr)();
    // A length of 0 counts as all the way, which also avoids a division by zero.
    apply(Eased(ease, length > 0 ? time / length : 1));
    // Goes through a copy, since a member's callback may add to this sequence. It may also kill
    // it, hence the check before each member.
    for (const auto& member : std::vector(members)) {
        if (!killed) member.tween->Seek(time - member.at);
    }
}

void Tween::State::Rewind() {
    finished = false;
    round = 0;
    for (const auto& member : members) member.tween->Rewind();
}

Tween::Tween(std::shared_ptr<State> state) : state(std::move(state)) {}

Tween Tween::Fade(const Object& target, float alpha, float seconds) {
    return Tween(Towards(target, alpha, seconds, &Object::Alpha, &Object::SetAlpha));
}

Tween Tween::Move(const Object& target, Vector2 offset, float seconds) {
    return Tween(Towards(target, offset, seconds, &Object::Offset, &Object::SetOffset));
}

Tween Tween::MoveX(const Object& target, float x, float seconds) {
    return Tween(MoveAlong(target, &Vector2::x, x, seconds));
}

Tween Tween::MoveY(const Object& target, float y, float seconds) {
    return Tween(MoveAlong(target, &Vector2::y, y, seconds));
}

Tween Tween::Scale(const Object& target, Vector2 scale, float seconds) {
    return Tween(Towards(target, scale, seconds, &Object::Scale,
                         [](const Object& object, Vector2 value) { object.SetScale(value); }));
}

Tween Tween::Scale(const Object& target, float scale, float seconds) { return Scale(target, {scale, scale}, seconds); }

Tween Tween::Rotate(const Object& target, float degrees, float seconds) {
    return Tween(Towards(target, degrees, seconds, &Object::Rotation, &Object::SetRotation));
}

Tween Tween::Tint(const Object& target, Color color, float seconds) {
    return Tween(Towards(
        target, color, seconds, [](const Object& object) { return object.As<Graphic>().GetColor(); },
        [](const Object& object, Color value) { object.As<Graphic>().SetColor(value); }));
}

// The target is never read or written; it only decides how long the tween lives.
Tween Tween::Number(const Object& target, float from, float to, float seconds, Callback<float> apply) {
    return Tween(Towards(
        target, to, seconds, [from](const Object&) { return from; },
        [apply](const Object&, float value) { apply(value); }));
}

Tween Tween::Sequence(const Object& target) { return Tween(Make(target, 0)); }

Tween Tween::Append(const Tween& next) const {
    if (!state) return *this;
    // The next tween starts where the sequence now ends, and Join reuses that place. Append 0.3 s,
    // Join 0.5 s, and the next Append starts at 0.5.
    state->lastAppendAt = state->length;
    return Join(next);
}

Tween Tween::Join(const Tween& other) const { return Insert(state ? state->lastAppendAt : 0, other); }

Tween Tween::Insert(float atSeconds, const Tween& other) const {
    if (!state || !other.state) return *this;
    other.state->inSequence = true;
    state->members.push_back({atSeconds, other.state});
    // The length is taken now, so a delay or loop count set on the member afterwards is not
    // counted in it.
    state->length = std::max(state->length, atSeconds + other.state->Total());
    return *this;
}

// The interval has no target, which would make it inactive on its own. As a member it still runs,
// because Seek does not look at the target.
Tween Tween::AppendInterval(float seconds) const { return Append(Tween(Make({}, seconds))); }

Tween Tween::AppendCallback(Action action) const { return Append(Tween(Make({}, 0)).OnComplete(std::move(action))); }

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (!state) return *this;
    state->loops = count;
    state->loopKind = kind;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (state) state->completed = std::move(action);
    return *this;
}

bool Tween::IsActive() const { return state && state->target && !state->finished && !state->killed; }

void Tween::SetPaused(bool paused) const {
    if (state) state->paused = paused;
}

void Tween::Kill(bool complete) const {
    if (!IsActive()) return;
    // Keeps the State alive if the completion callback drops or reassigns this Tween.
    const auto killing = state;
    if (complete) killing->Seek(killing->Total());
    killing->killed = true;
}

void Tween::KillAll(const Object& target) {
    // Members are passed over: they stop with their sequence, which is matched by its own target.
    // No completion callback is called.
    for (const auto& state : running) state->killed |= !state->inSequence && state->target == target;
}

Until Tween::Finished() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

bool Tween::IsAnyRunning() {
    return std::ranges::any_of(
        running, [](const auto& state) { return !state->inSequence && !state->paused && Tween(state).IsActive(); });
}

void Tween::StepAll() {
    // A member stays alive through its sequence's list, so dropping it here only ends its separate
    // stepping.
    std::erase_if(running, [](const auto& state) { return state->inSequence || !Tween(state).IsActive(); });
    // Callbacks may make tweens, which grows the running list, so the loop needs a copy.
    for (const auto& state : std::vector(running)) {
        if (state->paused || state->madeInFrame == Frame::Count()) continue;
        state->elapsed += Frame::DeltaTime();
        Contain("a tween", [&] { state->Seek(state->elapsed); });
    }
}

}  // namespace Nimbra::Platform
