#include "backends/qt/cycle.h"

#include <cmath>
#include <vector>

#include "platform/engine/frame.h"

namespace Nimbra::Backends::Quick {

using Platform::Frame;

namespace {

std::vector<Cycle*>& Cycles() {
    static std::vector<Cycle*> cycles;
    return cycles;
}

/// The frames that the ambient loops have played. Every cycle steps on the frames where this count crosses a step of
/// its rate, so that loops at 10, 20 or 30 steps a second move on the same frames and the window is drawn once for all.
int64_t awakeFrames = 0;

int64_t StepsBy(int64_t frames, qreal rate) {
    return static_cast<int64_t>(std::floor(static_cast<double>(frames) * rate / Frame::kPerSecond + 1e-9));
}

}  // namespace

Cycle::Cycle() { Cycles().push_back(this); }

Cycle::~Cycle() { std::erase(Cycles(), this); }

void Cycle::AdvanceAll(int frames, bool awake) {
    if (!awake || frames <= 0) return;
    const int64_t before = std::exchange(awakeFrames, awakeFrames + frames);
    // A change of phase may make or destroy cycles.
    const std::vector<Cycle*> cycles = Cycles();
    for (Cycle* cycle : cycles) {
        if (std::ranges::find(Cycles(), cycle) != Cycles().end()) cycle->Advance(frames, before);
    }
}

void Cycle::Advance(int frames, int64_t before) {
    if (!running || seconds <= 0 || rate <= 0) return;
    elapsed = std::fmod(elapsed + static_cast<double>(frames) / Frame::kPerSecond, seconds);
    if (StepsBy(before + frames, rate) == StepsBy(before, rate)) return;
    phase = elapsed / seconds;
    emit phaseChanged();
}

}  // namespace Nimbra::Backends::Quick
