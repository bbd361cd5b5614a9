#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/owner.h"

namespace Nimbra::Platform {

/// The behaviour of an item. QML attaches one with `Behaviour { type: "Nimbra.Example.TipBoard" }`, once its source
/// file has `NIMBRA_COMPONENT(Nimbra::Example::TipBoard)`; code attaches one with `Object::AddComponent`.
class Component : public Owner {
public:
    Component();
    Component(const Component&) = delete;
    virtual ~Component();

    /// Created; on a hidden object, at its first showing. The fields are bound by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    /// Every frame. One that has nothing to do before a later frame says so with `Rest` or `RestFor`, so that a window
    /// at rest need not wake for it; the hooks that are not overridden rest.
    virtual void Update() { Rest(); }
    virtual void LateUpdate() { Rest(); }
    virtual void OnDisable() {}
    /// Only for a component that was awake.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// The item that carries this component.
    const Object& Self() const { return self; }
    /// Destroys the item, with all its components, at the end of the frame.
    void Destroy(float seconds = 0) const { self.Destroy(seconds); }
    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no frames; its routines go on.
    void SetEnabled(bool value);

    /// Runs the routine up to its first wait. It ends when the item is hidden or destroyed.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Runs `action` after `seconds`, also on a hidden item, unless the component is gone. `Stop` the result to cancel.
    Routine Invoke(float seconds, Action action);
    Routine InvokeRepeating(float firstSeconds, float everySeconds, Action action);
    void CancelInvokes();

    /// A setting that the QML gives this component, as a property of its `Behaviour`. Unset when there is none.
    Value Field(const char* name) const;
    /// The items below this one that are named `name`, with or without a number behind it, in the order of the QML.
    template <class Handle = Object>
    std::vector<Handle> BindAll(std::string_view name) const {
        std::vector<Handle> handles;
        for (const auto& object : FindAll(name)) handles.push_back(object.template As<Handle>());
        return handles;
    }

protected:
    /// Inside `Update` or `LateUpdate`: this frame's call of it had nothing left to do, and only an event (input,
    /// focus, posted work) gives it some.
    void Rest();
    /// The same, until `seconds` from now.
    void RestFor(double seconds);

private:
    friend class Object;
    friend class World;

    std::vector<Object> FindAll(std::string_view name) const;

    Object self;
    /// The `Behaviour` that asked for this component, and the root of its scene or template.
    Object declaration, fileRoot;
    std::vector<Routine> routines, invokes;
    /// The frames on which `Update` and `LateUpdate` next have work, as the last calls said.
    int64_t updateDue = 0, lateUpdateDue = 0, restingUntil = 0;
    bool enabled = true, shown = false, awake = false, live = false, started = false;
};

/// Used by `NIMBRA_COMPONENT`.
bool RegisterComponent(std::string_view qualifiedName, Component* (*make)());

}  // namespace Nimbra::Platform

#define NIMBRA_JOIN_(a, b) a##b
#define NIMBRA_JOIN(a, b) NIMBRA_JOIN_(a, b)
/// Lets QML name a component. `Type` is fully qualified; QML writes it with dots.
#define NIMBRA_COMPONENT(Type)                                             \
    [[maybe_unused]] static const bool NIMBRA_JOIN(registered, __LINE__) = \
        ::Nimbra::Platform::RegisterComponent(#Type, []() -> ::Nimbra::Platform::Component* { return new ::Type; });
