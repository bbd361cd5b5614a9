#include "backends/qt/cycle.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>
#include <cmath>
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

/// Whether `upper` is drawn after `lower`: its child, or a later sibling of one of its ancestors.
bool DrawnAbove(const QQuickItem& upper, const QQuickItem& lower) {
    std::vector<const QQuickItem*> above, below;
    for (const QQuickItem* item = &upper; item; item = item->parentItem()) above.insert(above.begin(), item);
    for (const QQuickItem* item = &lower; item; item = item->parentItem()) below.insert(below.begin(), item);
    size_t shared = 0;
    while (shared < above.size() && shared < below.size() && above[shared] == below[shared]) ++shared;
    if (shared == 0 || shared == above.size()) return false;
    if (shared == below.size()) return true;
    const QQuickItem &mine = *above[shared], &theirs = *below[shared];
    if (mine.z() != theirs.z()) return mine.z() > theirs.z();
    const auto siblings = above[shared - 1]->childItems();
    return siblings.indexOf(&mine) > siblings.indexOf(&theirs);
}

/// Whether one of the covers hides the whole of `item`, so that nothing of its loop would show. Both are convex, so it
/// is enough that each corner of the item, turned as it is drawn, lies inside.
bool Covered(const QQuickItem& item, const std::vector<const QQuickItem*>& covers) {
    const std::array corners{item.mapToScene({0, 0}), item.mapToScene({item.width(), 0}),
                             item.mapToScene({0, item.height()}), item.mapToScene({item.width(), item.height()})};
    return std::ranges::any_of(covers, [&](const QQuickItem* cover) {
        return std::ranges::all_of(corners,
                                   [&](QPointF at) { return Cover::Hides(*cover, cover->mapFromScene(at)); }) &&
               DrawnAbove(*cover, item);
    });
}

}  // namespace

Cycle::Cycle() { Cycles().push_back(this); }

Cycle::~Cycle() { std::erase(Cycles(), this); }

void Cycle::AdvanceAll(int frames, bool awake) {
    if (!awake || frames <= 0) return;
    const int64_t before = std::exchange(awakeFrames, awakeFrames + frames);
    // A change of phase may make or destroy cycles.
    const std::vector<Cycle*> cycles = Cycles();
    const std::vector<const QQuickItem*> covers = Cover::Hiding();
    for (Cycle* cycle : cycles) {
        if (std::ranges::find(Cycles(), cycle) == Cycles().end() || !cycle->Runs()) continue;
        // A loop under a cover keeps its place: no time passes for it.
        const auto* item = qobject_cast<const QQuickItem*>(cycle->parent());
        if (!covers.empty() && item && item->window() && Covered(*item, covers)) continue;
        if (!cycle->Steps(frames, before)) continue;
        cycle->phase = cycle->elapsed / cycle->seconds;
        emit cycle->phaseChanged();
    }
}

std::optional<int64_t> Cycle::FramesToNextStep(bool awake) {
    if (!awake) return std::nullopt;
    std::optional<int64_t> soonest;
    for (const Cycle* cycle : Cycles()) {
        if (!cycle->Runs()) continue;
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
