#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"
#include "platform/engine/value.h"

namespace Nimbra::Platform {

class Component;
class Node;

/// Whether a scene or template must have the item that a handle names.
enum Need { Required, Optional };

/// A weak handle to an item of a scene or template. A handle to nothing, or to a destroyed item, is false; it ignores
/// what it is told and answers with neutral values.
class Object {
public:
    Object() = default;
    Object(std::nullptr_t) {}
    /// Binds a component's field to the item of that `objectName`: the nearest one at or below the component's item,
    /// else the nearest one in the same QML file. An item property of that name on the `Behaviour` comes first.
    Object(Component* owner, std::string_view name, Need need = Required);
    explicit Object(std::weak_ptr<Node> node) : node(std::move(node)) {}

    /// A new empty object that fills its parent. Without a parent it belongs to the scene and is not drawn.
    static Object Create(std::string_view name, const Object& parent = {});
    /// Makes ui/templates/<path>.qml. Its shown components are awake when this returns. Without a parent it belongs to
    /// the scene and is not drawn until it gets one. A missing template is a defect, and gives an absent handle.
    static Object Instantiate(std::string_view path, const Object& parent = {});
    static bool TemplateExists(std::string_view path);
    /// The first shown object of that name, or with that `tag` property, in the scene or among the survivors.
    static Object Find(std::string_view name);
    static Object FindWithTag(std::string_view tag);

    explicit operator bool() const { return !node.expired(); }
    bool operator==(const Object& other) const { return node.lock() == other.node.lock(); }
    /// The same item as another kind of handle: `item.Child("title").As<Label>()`.
    template <class Handle>
    Handle As() const {
        return Handle(node);
    }

    std::string Name() const;
    void SetName(std::string_view name) const;

    /// Shows or hides the item and all below it. Hiding ends the routines of their components.
    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
    bool IsActiveSelf() const;
    /// Shown, and so are all its ancestors.
    bool IsActiveInHierarchy() const;
    /// At the end of the frame, or of the frame `seconds` from now.
    void Destroy(float seconds = 0) const;
    /// Moves the object out of its scene, so that it survives scene loads.
    void KeepAcrossScenes() const;

    Object Parent() const;
    /// Makes this the last child of `parent`; without one the object belongs to the scene and is not drawn.
    void SetParent(const Object& parent) const;
    std::vector<Object> Children() const;
    /// The nearest descendant of that name, shown or not.
    Object Child(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsFirstSibling() const { SetSiblingIndex(0); }
    void SetAsLastSibling() const;

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Components(Reach::Self));
    }
    /// These look at the object itself too, and at hidden objects.
    template <class T>
    Ref<T> GetComponentInChildren() const {
        return First<T>(Components(Reach::Below));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        return All<T>(Components(Reach::Below));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Components(Reach::Above));
    }
    template <class T>
    Ref<T> AddComponent() const {
        return static_cast<T*>(Attach([]() -> Component* { return new T; }));
    }
    /// Among the components of all shown objects.
    template <class T>
    static Ref<T> FindComponent() {
        return First<T>(ShownComponents());
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents() {
        return All<T>(ShownComponents());
    }

    /// Pending layout is done first, so the size is true at once.
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vector2 size) const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;
    /// The size asked of the layout around the item. -1 leaves a side to the item's content.
    void SetPreferredWidth(float width) const;
    void SetPreferredHeight(float height) const;
    /// What was asked for, else what the content needs.
    Vector2 PreferredSize() const;
    /// Does the pending layout of this item and all below it.
    void RebuildLayout() const;

    /// How far the item is drawn from the place that QML gives it. Works inside layouts and with anchors.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset) const;
    /// On the canvas, whose origin is its centre.
    Rect Bounds() const;
    /// Changes the offset so that the item's centre is at that point of the canvas.
    void MoveCenterTo(Vector2 point) const;
    /// Whether any of it lies inside the canvas and inside every ancestor that clips.
    bool IsOnScreen() const;
    /// About the item's `transformOrigin`.
    Vector2 Scale() const;
    void SetScale(Vector2 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    float Rotation() const;
    void SetRotation(float degrees) const;
    /// The opacity of the item and all below it.
    float Alpha() const;
    void SetAlpha(float alpha) const;

    /// Any QML property, function or signal. The way to hand state to a template's looks: `Set("locked", true)`.
    /// Naming one that the item lacks is a defect. `Set` replaces the property's binding.
    bool Has(const char* property) const;
    Value Get(const char* property) const;
    void Set(const char* property, const Value& value) const;
    Value Call(const char* function, const std::vector<Value>& arguments = {}) const;
    /// Listeners run in the order added. The list may be changed, or the item destroyed, while it fires.
    void On(const char* signal, Action listener) const;
    void OnValues(const char* signal, Callback<const std::vector<Value>&> listener) const;
    void Off(const char* signal) const;
    int ListenerCount(const char* signal) const;

    std::shared_ptr<Node> GetNode() const { return node.lock(); }

private:
    enum class Reach { Self, Below, Above };

    static Object FirstShown(const char* property, std::string_view value);
    /// Does the pending layout of this item and of those that place it.
    void Settle() const;
    std::vector<Component*> Components(Reach reach) const;
    static std::vector<Component*> ShownComponents();
    Component* Attach(Component* (*make)()) const;

    template <class T>
    static Ref<T> First(const std::vector<Component*>& components) {
        for (auto* component : components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return {};
    }
    template <class T>
    static std::vector<Ref<T>> All(const std::vector<Component*>& components) {
        std::vector<Ref<T>> matches;
        for (auto* component : components) {
            if (auto* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

    std::weak_ptr<Node> node;
};

/// Makes a template and gives its component of type `T`.
template <class T>
Ref<T> Instantiate(std::string_view path, const Object& parent = {}) {
    return Object::Instantiate(path, parent).GetComponentInChildren<T>();
}

}  // namespace Nimbra::Platform
