#include "backends/qt/cycle.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "backends/qt/cover.h"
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
    std::vector<Cycle*> cycles;
    std::ranges::copy_if(Cycles(), std::back_inserter(cycles), &Cycle::Runs);
    if (cycles.empty()) return;
    const std::vector<const QQuickItem*> covers = Cover::Hiding();
    for (Cycle* cycle : cycles) {
        if (std::ranges::find(Cycles(), cycle) == Cycles().end() || !cycle->Runs()) continue;
        // A loop under a cover keeps its place: no time passes for it.
        const auto* item = qobject_cast<const QQuickItem*>(cycle->parent());
        cycle->covered = !covers.empty() && item && item->window() && Cover::HideWhole(*item, covers);
        if (cycle->covered) continue;
        if (!cycle->Steps(frames, before)) continue;
        cycle->phase = cycle->elapsed / cycle->seconds;
        emit cycle->phaseChanged();
    }
}

std::optional<int64_t> Cycle::FramesToNextStep(bool awake) {
    if (!awake) return std::nullopt;
    std::optional<int64_t> soonest;
    for (const Cycle* cycle : Cycles()) {
        // A covered loop wakes nothing: the window looks again at its covers on the frames it runs anyway, and at the
        // latest a quarter of a second later.
        if (!cycle->Runs() || cycle->covered) continue;
        const double next = static_cast<double>(StepsBy(awakeFrames, cycle->rate) + 1);
        const auto at = static_cast<int64_t>(std::ceil(next * Frame::kPerSecond / cycle->rate - 1e-9));
        const int64_t frames = std::max<int64_t>(at - awakeFrames, 1);
        if (!soonest || frames < *soonest) soonest = frames;
    }
    return soonest;
}

bool Cycle::Runs() const { return running && seconds > 0 && rate > 0; }

bool Cycle::Steps(int frames, int64_t before) {
    elapsed = std::fmod(elapsed + static_cast<double>(frames) / Frame::kPerSecond, seconds);
    return StepsBy(before + frames, rate) != StepsBy(before, rate);
}

}  // namespace Nimbra::Backends::Quick
