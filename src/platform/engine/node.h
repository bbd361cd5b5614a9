#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/engine/geometry.h"
#include "platform/engine/value.h"

namespace Nimbra::Platform {

/// The backend's side of an `Object`. The backend keeps it for exactly as long as its item lives.
class Node {
public:
    using Pointer = std::shared_ptr<Node>;
    using Listener = Callback<const std::vector<Value>&>;
    enum class Axis { Horizontal, Vertical };

    virtual ~Node() = default;

    virtual Pointer Parent() const = 0;
    virtual std::vector<Pointer> Children() const = 0;
    /// The nearest descendant of that name.
    virtual Pointer Find(std::string_view name) const = 0;
    /// The item that a property holds.
    virtual Pointer Reference(const char* property) const = 0;
    /// True for the node itself too.
    virtual bool IsWithin(const Node& ancestor) const = 0;
    virtual void SetParent(Node& parent) = 0;
    virtual void StackBeside(Node& sibling, bool before) = 0;
    virtual bool IsActiveSelf() const = 0;
    virtual bool IsShown() const = 0;
    virtual void Delete() = 0;

    /// The last three give false or nothing when the item has no such member.
    virtual bool Has(const char* property) const = 0;
    virtual std::optional<Value> Get(const char* property) const = 0;
    virtual bool Set(const char* property, const Value& value) = 0;
    virtual std::optional<Value> Call(const char* function, const std::vector<Value>& arguments) = 0;

    virtual void RebuildLayout() = 0;
    virtual void SettleWithAncestors() = 0;
    virtual float Preferred(Axis axis) const = 0;
    virtual void SetPreferred(Axis axis, float extent) = 0;
    virtual Vector2 Offset() const = 0;
    virtual Vector2 Scale() const = 0;
    virtual void SetTransform(Vector2 offset, Vector2 scale) = 0;
    virtual Rect Bounds() const = 0;
    virtual bool IsOnScreen() const = 0;

    /// False when the item has no such signal.
    bool Listen(const char* signal, Listener listener);
    void Forget(const char* signal);
    int ListenerCount(const char* signal) const;

protected:
    /// From now on the backend calls `Fire` for the signal.
    virtual bool Connect(const char* signal) = 0;
    void Fire(const std::string& signal, const std::vector<Value>& arguments);

private:
    std::map<std::string, std::vector<Listener>> listeners;
};

}  // namespace Nimbra::Platform
