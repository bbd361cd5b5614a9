#pragma once

#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>

#include "platform/engine/node.h"

namespace Nimbra::Backends::Quick {

/// Gives the engine its view of one QML object, which is an item unless it is a `Behaviour`.
class ItemNode : public Platform::Node, public std::enable_shared_from_this<ItemNode> {
public:
    /// The node of an object, made at first use; null for null.
    static std::shared_ptr<ItemNode> Of(QObject* object);
    static QQuickItem* ItemOf(const Platform::Node& node) { return static_cast<const ItemNode&>(node).item; }
    /// The part of an item, in window coordinates, that the items around it do not clip away.
    static QRectF VisibleRect(const QQuickItem& item);
    /// The item whose centre is the origin of the game's coordinates.
    static inline QPointer<QQuickItem> Canvas;

    explicit ItemNode(QObject* object);

    Pointer Parent() const override;
    std::vector<Pointer> Children() const override;
    Pointer Find(std::string_view name) const override;
    Pointer Reference(const char* property) const override;
    bool IsWithin(const Node& ancestor) const override;
    void SetParent(Node& parent) override;
    void StackBeside(Node& sibling, bool before) override;
    bool IsActiveSelf() const override;
    bool IsShown() const override { return item && item->isVisible(); }
    void Delete() override;

    bool Has(const char* property) const override;
    std::optional<Platform::Value> Get(const char* property) const override;
    bool Set(const char* property, const Platform::Value& value) override;
    std::optional<Platform::Value> Call(const char* function, const std::vector<Platform::Value>& arguments) override;

    void RebuildLayout() override;
    void SettleWithAncestors() override;
    float Preferred(Axis axis) const override;
    void SetPreferred(Axis axis, float extent) override;
    Platform::Vector2 Offset() const override { return offset; }
    Platform::Vector2 Scale() const override { return scale; }
    void SetTransform(Platform::Vector2 newOffset, Platform::Vector2 newScale) override;
    Platform::Rect Bounds() const override;
    bool IsOnScreen() const override;

private:
    class Relay;
    class Transform;

    bool Connect(const char* signal) override;
    QQmlProperty LayoutProperty(Axis axis) const;

    QPointer<QObject> object;
    QPointer<QQuickItem> item;
    Transform* transform = nullptr;
    Platform::Vector2 offset, scale{1, 1};
    /// By axis; negative when nothing was asked for.
    float preferred[2] = {-1, -1};
};

}  // namespace Nimbra::Backends::Quick
