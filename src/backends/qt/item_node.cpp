/*
 * Lets the engine walk, read, change, call and lay out QML objects through nodes. `Of` keeps one
 * node per object in a registry, and the tree lookups go through it, so the same object gives the
 * same node until it is destroyed. The node's pointers then turn null, and its methods fall back
 * to neutral answers. Signals travel the other way, from a `Relay` on the object to `Fire` on the
 * node. `Canvas` must be set before `Bounds` is asked for.
 */
#include "backends/qt/item_node.h"

#include <private/qqmldata_p.h>
#include <private/qquickitem_p.h>

#include <QMatrix4x4>
#include <QQmlContext>
#include <deque>

#include "backends/qt/convert.h"

namespace Nimbra::Backends::Quick {

using Platform::Value;

namespace {

// Bounds `RebuildLayout` when items keep scheduling each other's layout.
constexpr int kLayoutPasses = 8;

// Holds strong references keyed by address, so an entry must go when its object does: a later
// object may get the same address.
std::unordered_map<const QObject*, std::shared_ptr<ItemNode>>& Nodes() {
    static std::unordered_map<const QObject*, std::shared_ptr<ItemNode>> nodes;
    return nodes;
}

/// The most derived one.
QMetaMethod FindMethod(const QObject& object, const char* name, std::optional<size_t> argumentCount) {
    const QMetaObject& type = *object.metaObject();
    // Derived classes have the higher indexes, so the search runs downwards. Without an argument
    // count it accepts signals alone.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        const bool fits = argumentCount ? *argumentCount == static_cast<size_t>(method.parameterCount())
                                        : method.methodType() == QMetaMethod::Signal;
        if (fits && method.name() == name) return method;
    }
    return {};
}

/// The address that a meta call expects for a value of `type`.
void* Slot(QVariant& value, QMetaType type) {
    // Here the callee expects the variant itself, not the data inside it.
    if (type == QMetaType::fromType<QVariant>()) return &value;
    if (type.id() == QMetaType::Void) return nullptr;
    // A failed conversion leaves a default value of the type, so the callee still gets storage of
    // the right kind. The empty return value gets its room this way too.
    if (!value.convert(type)) value = QVariant(type);
    return value.data();
}

bool Polish(QQuickItem& item) {
    if (!QQuickItemPrivate::get(&item)->polishScheduled) return false;
    // Cleared first, so that a layout asked for while this one runs is scheduled anew and seen by
    // the next pass.
    QQuickItemPrivate::get(&item)->polishScheduled = false;
    item.ensurePolished();
    return true;
}

// Children go first because a parent's layout depends on their sizes. `Polish` stands left of `||`
// so that it runs even when a child has changed.
bool PolishBelow(QQuickItem& item) {
    bool changed = false;
    for (QQuickItem* child : item.childItems()) changed |= PolishBelow(*child);
    return Polish(item) || changed;
}

}  // namespace

/// Receives one signal, whatever its arguments.
class ItemNode::Relay : public QObject {
public:
    Relay(ItemNode& node, const QMetaMethod& signal)
        : QObject(node.object), node(node.weak_from_this()), signal(signal) {
        // The class declares no meta object of its own, so `staticMetaObject` is that of
        // `QObject`. The first index past its methods reaches `qt_metacall`, where the base call
        // brings it down to 0.
        QMetaObject::connect(node.object, signal.methodIndex(), this, staticMetaObject.methodCount(),
                             Qt::DirectConnection);
    }

    int qt_metacall(QMetaObject::Call call, int id, void** slots_) override {
        id = QObject::qt_metacall(call, id, slots_);
        const auto receiver = node.lock();
        if (id < 0 || call != QMetaObject::InvokeMetaMethod || !receiver) return id;
        std::vector<Value> arguments;
        for (int index = 0; index < signal.parameterCount(); ++index) {
            const QMetaType type = signal.parameterMetaType(index);
            // Slot 0 is for the return value; the arguments start at 1.
            void* slot = slots_[index + 1];
            arguments.push_back(ToValue(type == QMetaType::fromType<QVariant>() ? *static_cast<QVariant*>(slot)
                                                                                : QVariant(type, slot)));
        }
        receiver->Fire(signal.name().toStdString(), arguments);
        return -1;
    }

private:
    std::weak_ptr<ItemNode> node;
    QMetaMethod signal;
};

/// Moves and scales an item without touching the properties that anchors and layouts own.
class ItemNode::Transform : public QQuickTransform {
public:
    explicit Transform(QQuickItem* item) : QQuickTransform(item), item(item) {
        appendToItem(item);
        // The transform origin depends on the item's size, so a resize changes the matrix as well.
        connect(item, &QQuickItem::widthChanged, this, &Transform::update);
        connect(item, &QQuickItem::heightChanged, this, &Transform::update);
    }

    void Change(Platform::Vector2 newOffset, Platform::Vector2 newScale) {
        offset = newOffset;
        scale = newScale;
        update();
    }

    // Scales about the item's origin, then moves, with y pointing up in `offset`. With origin (50,
    // 50), scale 2 and offset (10, 5), the point (60, 50) lands on (80, 45).
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D origin(item->transformOriginPoint());
        matrix->translate(origin + QVector3D(offset.x, -offset.y, 0));
        matrix->scale(scale.x, scale.y);
        matrix->translate(-origin);
    }

private:
    QQuickItem* item;
    Platform::Vector2 offset, scale;
};

std::shared_ptr<ItemNode> ItemNode::Of(QObject* object) {
    if (!object) return nullptr;
    auto& node = Nodes()[object];
    if (!node) {
        node = std::make_shared<ItemNode>(object);
        QObject::connect(object, &QObject::destroyed, [object] { Nodes().extract(object); });
    }
    return node;
}

// Starts at the parent, so the item's own clipping does not count. Once nothing is left, the
// rectangle stays empty.
QRectF ItemNode::VisibleRect(const QQuickItem& item) {
    QRectF rect = item.mapRectToScene(QRectF(QPointF(), item.size()));
    for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip()) rect &= outer->mapRectToScene(outer->clipRect());
    }
    return rect;
}

ItemNode::ItemNode(QObject* object) : object(object), item(qobject_cast<QQuickItem*>(object)) {}

// `Canvas` counts as the root, whatever holds it in the window.
ItemNode::Pointer ItemNode::Parent() const { return item && item != Canvas ? Of(item->parentItem()) : nullptr; }

std::vector<ItemNode::Pointer> ItemNode::Children() const {
    std::vector<Pointer> children;
    if (!item) return children;
    for (QQuickItem* child : item->childItems()) children.push_back(Of(child));
    return children;
}

// Searches level by level, so the match nearest to this item wins; the item itself is not tested.
ItemNode::Pointer ItemNode::Find(std::string_view name) const {
    if (!item) return nullptr;
    const QString wanted = ToQt(name);
    for (std::deque<QQuickItem*> waiting{item}; !waiting.empty(); waiting.pop_front()) {
        for (QQuickItem* child : waiting.front()->childItems()) {
            if (child->objectName() == wanted) return Of(child);
            waiting.push_back(child);
        }
    }
    return nullptr;
}

ItemNode::Pointer ItemNode::Reference(const char* property) const {
    return object ? Of(qobject_cast<QQuickItem*>(object->property(property).value<QObject*>())) : nullptr;
}

bool ItemNode::IsWithin(const Node& ancestor) const {
    const QQuickItem* outer = ItemOf(ancestor);
    return item && outer && (outer == item || outer->isAncestorOf(item));
}

void ItemNode::SetParent(Node& parent) {
    QQuickItem* holder = ItemOf(parent);
    if (!item || !holder) return;
    // Under the same parent the item still moves to the end, where a new child would also land.
    if (item->parentItem() == holder) {
        if (QQuickItem* last = holder->childItems().last(); last != item) item->stackAfter(last);
        return;
    }
    item->setParentItem(holder);
    // The visual parent does not own the item; this makes the holder delete it along with itself.
    item->setParent(holder);
}

void ItemNode::StackBeside(Node& sibling, bool before) {
    if (item) before ? item->stackBefore(ItemOf(sibling)) : item->stackAfter(ItemOf(sibling));
}

// The item's own flag, which stays true while a hidden parent makes `isVisible` false.
bool ItemNode::IsActiveSelf() const { return item && QQuickItemPrivate::get(item)->explicitVisible; }

void ItemNode::Delete() {
    if (!object) return;
    // Otherwise bindings would run once more, on items that are half gone.
    QQmlData::markAsDeleted(object);
    // This also drops the registry's reference, so the node itself may be gone afterwards; no
    // member may be touched after this line.
    delete object;
}

bool ItemNode::Has(const char* property) const {
    return object && object->metaObject()->indexOfProperty(property) >= 0;
}

// An empty value means that the object is gone, `nullopt` that it has no such property. Dotted
// names such as `font.pixelSize` are not in the meta object and need `QQmlProperty`.
std::optional<Value> ItemNode::Get(const char* property) const {
    if (!object) return Value();
    if (Has(property)) return ToValue(object->property(property));
    const QQmlProperty grouped(object, QLatin1String(property));
    return grouped.isProperty() ? std::optional(ToValue(grouped.read())) : std::nullopt;
}

bool ItemNode::Set(const char* property, const Value& value) {
    return !object || QQmlProperty(object, QLatin1String(property)).write(ToVariant(value));
}

std::optional<Value> ItemNode::Call(const char* function, const std::vector<Value>& arguments) {
    if (!object) return Value();
    const QMetaMethod method = FindMethod(*object, function, arguments.size());
    if (!method.isValid()) return std::nullopt;
    // Sized in full beforehand, since `addresses` points into these elements and growth would move
    // them. Two arguments take three places, the first being for the result.
    std::vector<QVariant> values(arguments.size() + 1);
    std::vector<void*> addresses{Slot(values[0], method.returnMetaType())};
    for (size_t index = 0; index < arguments.size(); ++index) {
        values[index + 1] = ToVariant(arguments[index]);
        addresses.push_back(Slot(values[index + 1], method.parameterMetaType(static_cast<int>(index))));
    }
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, method.methodIndex(), addresses.data());
    return ToValue(values[0]);
}

bool ItemNode::Connect(const char* signal) {
    if (!object) return true;
    const QMetaMethod method = FindMethod(*object, signal, std::nullopt);
    // The relay is a child of the object, which deletes it.
    if (method.isValid()) new Relay(*this, method);
    return method.isValid();
}

void ItemNode::RebuildLayout() {
    for (int pass = 0; item && pass < kLayoutPasses && PolishBelow(*item);) ++pass;
}

// Runs once from the item outwards, leaving siblings and descendants alone.
void ItemNode::SettleWithAncestors() {
    for (QQuickItem* outer = item; outer; outer = outer->parentItem()) Polish(*outer);
}

// Invalid unless the parent is a layout. The name `Layout` is resolved through the imports of the
// context of `Canvas`. The item must not be null.
QQmlProperty ItemNode::LayoutProperty(Axis axis) const {
    if (!item->parentItem() || !item->parentItem()->inherits("QQuickLayout")) return {};
    return {item, axis == Axis::Horizontal ? "Layout.preferredWidth" : "Layout.preferredHeight", qmlContext(Canvas)};
}

// Takes the extent asked for, else the implicit one, else the current one: asked -1, implicit 0
// and width 120 give 120.
float ItemNode::Preferred(Axis axis) const {
    if (!item) return 0;
    const QQmlProperty asked = LayoutProperty(axis);
    const float extent = asked.isValid() ? asked.read().toFloat() : preferred[static_cast<int>(axis)];
    if (extent >= 0) return extent;
    const QSizeF implicit(item->implicitWidth(), item->implicitHeight());
    const auto along = [axis](QSizeF size) {
        return static_cast<float>(axis == Axis::Horizontal ? size.width() : size.height());
    };
    return along(implicit) > 0 ? along(implicit) : along(item->size());
}

void ItemNode::SetPreferred(Axis axis, float extent) {
    if (!item) return;
    preferred[static_cast<int>(axis)] = extent;
    if (const QQmlProperty asked = LayoutProperty(axis); asked.isValid()) {
        asked.write(extent);
        return;
    }
    const QQmlProperty own(item, axis == Axis::Horizontal ? "width" : "height");
    // A write removes any binding on the property. For a negative extent the present value is
    // therefore written back before the reset, or the binding could set the size again.
    own.write(extent >= 0 ? QVariant(extent) : own.read());
    if (extent < 0) own.reset();
}

void ItemNode::SetTransform(Platform::Vector2 newOffset, Platform::Vector2 newScale) {
    if (!item || (offset == newOffset && scale == newScale)) return;
    // The item owns the transform, so this pointer may be used only while `item` is not null.
    if (!transform) transform = new Transform(item);
    transform->Change(offset = newOffset, scale = newScale);
}

// The rectangle's origin is its lower left corner, measured from the centre with y up. On a canvas
// of 800 by 600, an item at (100, 50) sized 200 by 40 gives (-300, 210, 200, 40).
Platform::Rect ItemNode::Bounds() const {
    if (!item) return {};
    const QRectF rect = item->mapRectToItem(Canvas, QRectF(QPointF(), item->size()));
    return {static_cast<float>(rect.left() - Canvas->width() / 2),
            static_cast<float>(Canvas->height() / 2 - rect.bottom()), static_cast<float>(rect.width()),
            static_cast<float>(rect.height())};
}

bool ItemNode::IsOnScreen() const { return IsShown() && !VisibleRect(*item).isEmpty(); }

}  // namespace Nimbra::Backends::Quick
