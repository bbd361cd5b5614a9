/*
 * Drives the life of components and scenes frame by frame. The stage makes items and reports the
 * behaviours declared in them; AdoptDeclarations turns those into components through the
 * registered factories, Refresh calls Awake, OnEnable and OnDisable as items show or hide, and
 * StartNewComponents calls Start before the first Update. Destructions and scene changes are put
 * off to EndFrame, outside the update hooks. The frame count, the quitting flag and the current
 * world are shared by the whole process.
 */
#include "platform/engine/world.h"

#include <cmath>
#include <limits>
#include <map>

#include "platform/contain.h"
#include "platform/engine/application.h"
#include "platform/engine/frame.h"
#include "platform/engine/input.h"
#include "platform/engine/tween.h"
#include "platform/inbox.h"
#include "platform/notifications.h"

namespace Nimbra::Platform {

namespace {

World* current = nullptr;
constexpr const char *kGroupFile = "engine/Group", *kOffstageFile = "engine/Offstage", *kBootFile = "scenes/Boot";
int64_t frameCount = 0;
bool quitting = false;

std::map<std::string, Component* (*)(), std::less<>>& Factories() {
    // Built at first use, so that components can register while other files' globals are still
    // being initialized.
    static std::map<std::string, Component* (*)(), std::less<>> factories;
    return factories;
}

std::string SceneFile(std::string_view scene) { return "scenes/" + std::string(scene); }

void StepAll(std::vector<Routine>& routines) {
    if (routines.empty()) return;
    // A step may start or stop routines of the same component, so the loop runs over a copy.
    // IsDone is then asked of the originals, which relies on copies of a Routine sharing their
    // progress.
    for (const auto& routine : std::vector(routines)) Contain("a routine", [&] { routine.Step(); });
    std::erase_if(routines, [](const Routine& routine) { return routine.IsDone(); });
}

}  // namespace

// Turns a C++ name into the form used in QML: "Shop::Panel" is registered as "Shop.Panel". For a
// name that is already taken it returns false and the first factory stays.
bool RegisterComponent(std::string_view qualifiedName, Component* (*make)()) {
    std::string name;
    for (size_t at = 0; at < qualifiedName.size(); ++at) {
        name += qualifiedName[at] == ':' ? '.' : qualifiedName[at];
        if (qualifiedName[at] == ':') ++at;
    }
    return Factories().emplace(name, make).second;
}

int64_t Frame::Count() { return frameCount; }

void Application::Quit() { quitting = true; }

bool Application::IsQuitting() { return quitting; }

void Application::WantFrame() {
    // Loaded once, so that the pointer tested is the one called even if it is changed meanwhile.
    if (const auto wake = OnFrameWanted.load()) wake();
}

World::World(Stage& stage) : stage(stage) { current = this; }

World::~World() {
    // Quit hooks come before OnDisable and OnDestroy, and `current` is cleared last, so all of
    // these hooks still find the world.
    ReportQuit();
    DropComponents([](const Component&) { return true; });
    Inbox::Clear();
    current = nullptr;
}

World* World::Current() { return current; }

/// Hooks may add components, which are then visited too.
template <class F>
void World::ForEachComponent(F visit) {
    // Uses an index and reads the size anew each time, because a hook that adds components may
    // reallocate the vector. The component itself stays put behind its unique_ptr.
    for (size_t index = 0; index < components.size(); ++index) visit(*components[index]);
}

void World::Boot(std::string_view firstScene) {
    const Object root(stage.Root());
    sceneHolder = Make(kGroupFile, root);
    // Must exist before any object is made without a parent, since Make falls back on it.
    offstage = Make(kOffstageFile, sceneHolder);
    Make(kBootFile, root);
    nextScene = firstScene;
    // Starts the components of the boot file, then loads the first scene through the usual scene
    // change.
    EndFrame();
}

std::vector<std::string> World::BootFiles(std::string_view firstScene) {
    return {kGroupFile, kOffstageFile, kBootFile, SceneFile(firstScene)};
}

void World::RunFrame() {
    ++frameCount;
    Input::BeginFrame();
    Inbox::Drain();
    Contain("a notification", Notifications::Deliver);
    // Items that QML made since the last frame get their components here, then Awake and Start, so
    // that they take part in this frame's Update.
    AdoptDeclarations();
    Refresh();
    StartNewComponents();
    CallLive("Update", &Component::Update, &Component::updateDue);
    StepRoutines();
    // After Update and the routines, so that LateUpdate sees where the tweens have moved things.
    Tween::StepAll();
    CallLive("LateUpdate", &Component::LateUpdate, &Component::lateUpdateDue);
    EndFrame();
}

void World::ReportFocus(bool focused) {
    ForEachComponent([&](Component& component) {
        if (component.shown) Contain("OnApplicationFocus", [&] { component.OnApplicationFocus(focused); });
    });
}

void World::ReportPause(bool paused) {
    ForEachComponent([&](Component& component) {
        if (component.shown) Contain("OnApplicationPause", [&] { component.OnApplicationPause(paused); });
    });
}

void World::ReportQuit() {
    if (std::exchange(quitReported, true)) return;
    quitting = true;
    ForEachComponent([](Component& component) {
        if (component.awake) Contain("OnApplicationQuit", [&] { component.OnApplicationQuit(); });
    });
}

Object World::Make(const std::string& file, const Object& parent) {
    const auto holder = (parent ? parent : offstage).GetNode();
    const auto made = holder ? stage.Make(file, *holder) : nullptr;
    if (!made) return {};
    AdoptDeclarations();
    // Awake and OnEnable have thus run for shown components before the caller gets the object;
    // Start waits for StartNewComponents.
    Refresh(made.get());
    return Object(made);
}

Component* World::Construct(Component* (*make)(), const Stage::Declaration& declaration) {
    // `constructing` is set only while `make` runs. The outer value is put back because a
    // constructor may make items whose components are constructed in turn.
    const auto* outer = std::exchange(constructing, &declaration);
    Component* component = nullptr;
    Contain("a component's constructor", [&] { component = make(); });
    constructing = outer;
    if (component) components.emplace_back(component);
    return component;
}

void World::AdoptDeclarations() {
    for (const auto& declaration : stage.TakeDeclarations()) {
        const std::string type = Object(declaration.behaviour).Get("type").AsText();
        if (const auto factory = Factories().find(type); factory != Factories().end()) {
            Construct(factory->second, declaration);
        } else {
            Log::Defect("No component is registered as {}", type);
        }
    }
}

void World::Refresh(const Node* root) {
    ForEachComponent([&](Component& component) {
        const auto node = component.self.GetNode();
        if (node && node->IsShown() != component.shown && (!root || node->IsWithin(*root))) Refresh(component);
    });
}

void World::Refresh(Component& component) {
    const bool shown = component.self.IsActiveInHierarchy();
    // Hiding stops the routines but leaves the invokes; disabling alone stops neither.
    if (std::exchange(component.shown, shown) && !shown) component.StopAllRoutines();
    // Awake depends only on being shown, so it also runs, once, for a disabled component.
    if (shown && !std::exchange(component.awake, true)) Contain("Awake", [&] { component.Awake(); });

    // Worked out after Awake, which may have changed `enabled`. If a nested Refresh has already
    // brought `live` up to date, the test below prevents a second OnEnable.
    const bool live = component.shown && component.enabled;
    if (std::exchange(component.live, live) == live) return;
    Contain(live ? "OnEnable" : "OnDisable", [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void World::StartNewComponents() {
    ForEachComponent([](Component& component) {
        // The flag is set before the hook, so Start runs once even if the component is later
        // disabled and enabled again.
        if (component.live && !std::exchange(component.started, true)) Contain("Start", [&] { component.Start(); });
    });
}

void World::CallLive(const char* name, Hook hook, int64_t Component::*due) {
    ForEachComponent([&](Component& component) {
        if (!component.live || !component.started) return;
        component.restingUntil = 0;
        Contain(name, [&] { (component.*hook)(); });
        // A hook that leaves `restingUntil` at 0 is due on the next frame. On frame 100, a hook
        // that sets it to 160 is due at 160, any other at 101. This only informs NextDueFrame: a
        // frame that runs for another reason calls the hook anyway.
        component.*due = component.restingUntil > 0 ? component.restingUntil : Frame::Count() + 1;
    });
}

int64_t World::NextDueFrame() const {
    const int64_t next = Frame::Count() + 1;
    if (nextScene || Tween::IsAnyRunning() || Inbox::HasPosted()) return next;
    int64_t due = std::numeric_limits<int64_t>::max();
    for (const auto& component : components) {
        if (component->live && !component->started) return next;
        // The earlier hook decides: with Update due at 160 and LateUpdate at 101, the answer is
        // 101.
        if (component->live) due = std::min({due, component->updateDue, component->lateUpdateDue});
        for (const auto* list : {&component->routines, &component->invokes}) {
            for (const Routine& routine : *list) {
                if (!routine.IsDone()) due = std::min(due, routine.DueFrame());
            }
        }
    }
    for (const auto& destruction : destructions)
        due = std::min(due, static_cast<int64_t>(std::ceil(destruction.time * Frame::kPerSecond)));
    if (const auto seconds = Notifications::SecondsToNext())
        due = std::min(due, Frame::Count() + static_cast<int64_t>(std::floor(*seconds * Frame::kPerSecond)));
    // A due frame that has already passed becomes the next one. With nothing to wait for, the
    // result is the largest int64_t.
    return std::max(due, next);
}

void World::PassFrames(int64_t frames) { frameCount += std::max<int64_t>(frames, 0); }

void World::StepRoutines() {
    ForEachComponent([](Component& component) {
        StepAll(component.routines);
        StepAll(component.invokes);
    });
}

void World::EndFrame() {
    StartNewComponents();
    const auto isDue = [](const Destruction& destruction) { return destruction.time <= Frame::Time(); };
    // Searches from the start each time and copies the object before erasing, since the hooks
    // called by DestroyNow may change the list.
    for (auto due = std::ranges::find_if(destructions, isDue); due != destructions.end();
         due = std::ranges::find_if(destructions, isDue)) {
        const Object object = due->object;
        destructions.erase(due);
        DestroyNow(object);
    }
    // QML may have taken an item away by itself, as a Repeater does.
    DropComponents([](const Component& component) { return !component.self; });

    if (!nextScene) return;
    // The request is cleared first, so a scene asked for during the change is kept for the next
    // EndFrame.
    ChangeScene(*std::exchange(nextScene, std::nullopt));
    StartNewComponents();
}

void World::DestroyNow(const Object& object) {
    const auto root = object.GetNode();
    if (!root) return;
    // Components go before the item is deleted, so that their OnDisable and OnDestroy can still
    // use it.
    DropComponents([&](const Component& component) {
        const auto node = component.self.GetNode();
        return node && node->IsWithin(*root);
    });
    root->Delete();
}

// Works in two passes: first every doomed component gets its hooks, then they are removed, so that
// no hook runs while the vector shrinks.
void World::DropComponents(const std::function<bool(const Component&)>& doomed) {
    std::vector<Component*> told;
    ForEachComponent([&](Component& component) {
        if (!doomed(component)) return;
        told.push_back(&component);
        // Keeps a later Refresh from making the component live again.
        component.enabled = false;
        if (std::exchange(component.live, false)) Contain("OnDisable", [&] { component.OnDisable(); });
        if (component.awake) Contain("OnDestroy", [&] { component.OnDestroy(); });
    });
    for (Component* component : told) {
        // A routine's locals may still use their component as they end.
        component->StopAllRoutines();
        component->CancelInvokes();
        const auto entry = std::ranges::find(components, component, &std::unique_ptr<Component>::get);
        // Holds the component until its entry is gone, so that its destructor runs when the vector
        // is whole again.
        const auto last = std::move(*entry);
        components.erase(entry);
    }
}

void World::ChangeScene(const std::string& name) {
    // The new holder and offstage are in place before the old scene is destroyed, so objects made
    // without a parent by its OnDestroy hooks land in the new one.
    const Object leaving = std::exchange(sceneHolder, Make(kGroupFile, Object(stage.Root())));
    sceneHolder.SetAsFirstSibling();
    offstage = Make(kOffstageFile, sceneHolder);
    DestroyNow(leaving);

    sceneName = name;
    // Calls the stage directly instead of Make, so that `scene` is already set when the
    // constructors and Awake hooks of the new scene run.
    const auto made = stage.Make(SceneFile(name), *sceneHolder.GetNode());
    scene = Object(made);
    AdoptDeclarations();
    Refresh();
    for (const auto& listener : std::vector(sceneListeners)) Contain("a scene listener", [&] { listener(name); });
}

}  // namespace Nimbra::Platform
