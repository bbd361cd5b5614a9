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

/// How many frames early a loop may take a step to share a frame that the window draws anyway, and never more than
/// half the time between its steps, so that its steps stay about even.
constexpr int64_t kSharedFrames = 3;
/// How many frames late a loop may take a step to share a frame of the game's world, for a loop whose steps are at
/// least four frames apart.
constexpr int64_t kLateFrames = 1;

int64_t StepsBy(int64_t frames, qreal rate) {
    return static_cast<int64_t>(std::floor(static_cast<double>(frames) * rate / Frame::kPerSecond + 1e-9));
}

/// The frame on which the loops' count reaches that step.
int64_t StepAt(int64_t step, qreal rate) {
    return static_cast<int64_t>(std::ceil(static_cast<double>(step) * Frame::kPerSecond / rate - 1e-9));
}

}  // namespace

Cycle::Cycle() {
    Cycles().push_back(this);
    connect(this, &Cycle::shapeChanged, this, [this] { shown = -1; });
}

Cycle::~Cycle() { std::erase(Cycles(), this); }

void Cycle::AdvanceAll(int frames, bool awake, bool drawsAnyway) {
    if (!awake || frames <= 0) return;
    awakeFrames += frames;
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
        cycle->elapsed = std::fmod(cycle->elapsed + static_cast<double>(frames) / Frame::kPerSecond, cycle->seconds);
        int64_t step = StepsBy(awakeFrames, cycle->rate);
        // A loop that has just started, or changed its rate, steps first where the count next crosses a step.
        if (cycle->shown < 0) cycle->shown = StepsBy(awakeFrames - frames, cycle->rate);
        // On a frame that the window draws for something else, a step due a few frames later is taken now, as it
        // will look then, and the window is drawn once for both.
        int64_t early = 0;
        if (drawsAnyway) {
            const auto lead =
                std::min<int64_t>(kSharedFrames, static_cast<int64_t>(Frame::kPerSecond / cycle->rate / 2));
            if (const int64_t ahead = StepsBy(awakeFrames + lead, cycle->rate); ahead > step) {
                early = StepAt(ahead, cycle->rate) - awakeFrames;
                step = ahead;
            }
        }
        if (step <= cycle->shown) continue;
        cycle->shown = step;
        cycle->phase =
            std::fmod(cycle->elapsed + static_cast<double>(early) / Frame::kPerSecond, cycle->seconds) / cycle->seconds;
        emit cycle->phaseChanged();
    }
}

std::optional<int64_t> Cycle::FramesToNextStep(bool awake, std::optional<int64_t> worldFrame) {
    if (!awake) return std::nullopt;
    std::optional<int64_t> soonest;
    for (const Cycle* cycle : Cycles()) {
        // A covered loop wakes nothing: the window looks again at its covers on the frames it runs anyway, and at the
        // latest a quarter of a second later.
        if (!cycle->Runs() || cycle->covered) continue;
        const int64_t next = std::max(StepsBy(awakeFrames, cycle->rate), cycle->shown) + 1;
        int64_t frames = std::max<int64_t>(StepAt(next, cycle->rate) - awakeFrames, 1);
        // With the world's frame just after it, the step waits for that frame, and goes on from there as it looks
        // then; its next step keeps to its time.
        const int64_t late = Frame::kPerSecond / cycle->rate >= 4 ? kLateFrames : 0;
        if (worldFrame && *worldFrame > frames && *worldFrame - frames <= late) frames = *worldFrame;
        if (!soonest || frames < *soonest) soonest = frames;
    }
    return soonest;
}

bool Cycle::Runs() const { return running && seconds > 0 && rate > 0; }

}  // namespace Nimbra::Backends::Quick
