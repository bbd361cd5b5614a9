/*
 * Gives a component its place in the QML tree, its routines and timers, and a say in when it next
 * needs a frame. Invokes are routines too, built by CallLater and started by Launch, but they have
 * their own list, so that StopAllRoutines leaves them running. Rest and RestFor only note a frame
 * number in `restingUntil`.
 */
#include "platform/engine/component.h"

#include <cmath>
#include <limits>

#include "platform/engine/frame.h"

#include "platform/contain.h"
#include "platform/engine/world.h"

namespace Nimbra::Platform {

namespace {

Routine CallLater(float firstSeconds, std::optional<float> everySeconds, Action action) {
    co_await Seconds(firstSeconds);
    action();
    while (everySeconds) {
        co_await Seconds(*everySeconds);
        action();
    }
}

Routine Launch(std::vector<Routine>& running, Routine routine) {
    // Listed before its first step, so that StopAllRoutines called within that step reaches it as
    // well.
    running.push_back(routine);
    Contain("a routine", [&] { routine.Step(); });
    return routine;
}

void StopAll(std::vector<Routine>& running) {
    // The list is emptied first, so that a change to it during the stops does not disturb the
    // loop.
    for (const auto& routine : std::exchange(running, {})) routine.Stop();
}

void CollectNumbered(const Object& parent, std::string_view name, std::vector<Object>& found) {
    for (const auto& child : parent.Children()) {
        const std::string childName = child.Name();
        // "Slot" finds Slot, Slot2 and Slot12, but not SlotBar. Items below a match are not
        // searched.
        if (childName.starts_with(name) &&
            childName.find_first_not_of("0123456789", name.size()) == std::string::npos) {
            found.push_back(child);
        } else {
            CollectNumbered(child, name, found);
        }
    }
}

}  // namespace

Component::Component() {
    const World* world = World::Current();
    // Unless the world is constructing a component, the three handles stay unset.
    if (!world || !world->constructing) return;
    self = Object(world->constructing->item);
    declaration = Object(world->constructing->behaviour);
    fileRoot = Object(world->constructing->fileRoot);
}

Component::~Component() {
    StopAllRoutines();
    CancelInvokes();
}

void Component::Rest() { restingUntil = std::numeric_limits<int64_t>::max(); }

void Component::RestFor(double seconds) {
    // Rounded down, so the wait ends less than a frame early rather than late, but never before
    // the next frame.
    restingUntil = Frame::Count() + std::max<int64_t>(1, static_cast<int64_t>(std::floor(seconds * Frame::kPerSecond)));
}

void Component::SetEnabled(bool value) {
    enabled = value;
    if (awake && World::Current()) World::Current()->Refresh(*this);
}

Routine Component::StartRoutine(Routine routine) { return Launch(routines, std::move(routine)); }

void Component::StopAllRoutines() { StopAll(routines); }

Routine Component::Invoke(float seconds, Action action) {
    return Launch(invokes, CallLater(seconds, std::nullopt, std::move(action)));
}

Routine Component::InvokeRepeating(float firstSeconds, float everySeconds, Action action) {
    return Launch(invokes, CallLater(firstSeconds, everySeconds, std::move(action)));
}

void Component::CancelInvokes() { StopAll(invokes); }

Value Component::Field(const char* name) const { return declaration.Has(name) ? declaration.Get(name) : Value(); }

std::vector<Object> Component::FindAll(std::string_view name) const {
    std::vector<Object> found;
    CollectNumbered(self, name, found);
    // The whole scene or template is searched only when nothing below the item matches.
    if (found.empty()) CollectNumbered(fileRoot, name, found);
    return found;
}

}  // namespace Nimbra::Platform
