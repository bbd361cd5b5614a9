/*
 * Carries out what is asked of a weak handle by locking its node and passing the work to that node
 * or to `World::Current()`. When the node is gone, calls do nothing or give a neutral value.
 * Changes to the tree or to what is shown are followed by the world's `Refresh`, and `Size`,
 * `PreferredSize` and `Bounds` finish pending layout before they read. A property, function or
 * signal that a live item lacks is reported through `ReportLacking`, and the caller carries on.
 */
#include "platform/engine/object.h"

#include "platform/engine/frame.h"
#include "platform/engine/world.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace Nimbra::Platform {

namespace {

using Axis = Node::Axis;

// `Name` reads through `Get`, which itself reports here on failure. That does not go round in
// circles, since QML items have an `objectName`.
void ReportLacking(const Object& object, const char* kind, const char* member) {
    Log::Defect("The item \"{}\" has no {} \"{}\" that can be used so", object.Name(), kind, member);
}

Object FindAtOrBelow(const Object& root, std::string_view name) {
    return root.Name() == name ? root : root.Child(name);
}

}  // namespace

// Each step runs only while the handle is still empty, so an earlier match wins. A missing item is
// reported only if the owner has an item itself.
Object::Object(Component* owner, std::string_view name, Need need) {
    if (const auto declaration = owner->declaration.GetNode()) node = declaration->Reference(std::string(name).c_str());
    if (!*this) *this = FindAtOrBelow(owner->self, name);
    if (!*this) *this = FindAtOrBelow(owner->fileRoot, name);
    if (!*this && need == Required && owner->self) {
        Log::Defect("{} needs an item named \"{}\"", owner->Field("type").AsText(), name);
    }
}

Object Object::Create(std::string_view name, const Object& parent) {
    const Object made = World::Current() ? World::Current()->Make("engine/Group", parent) : Object();
    made.SetName(name);
    return made;
}

Object Object::Instantiate(std::string_view path, const Object& parent) {
    // This is checked before the world, so a missing template is reported even when there is no
    // world.
    if (!TemplateExists(path)) {
        Log::Defect("There is no template \"{}\"", path);
        return {};
    }
    return World::Current() ? World::Current()->Make(fmt::format("templates/{}", path), parent) : Object();
}

bool Object::TemplateExists(std::string_view path) {
    // The path is checked before the disk is asked. "shop/Row" stands for
    // ui/templates/shop/Row.qml.
    return Files::IsPlainRelativePath(path) && Files::Exists(Paths::Share() / fmt::format("ui/templates/{}.qml", path));
}

Object Object::Find(std::string_view name) { return FirstShown("objectName", name); }

Object Object::FindWithTag(std::string_view tag) { return FirstShown("tag", tag); }

Object Object::FirstShown(const char* property, std::string_view value) {
    // An empty value finds nothing; otherwise it would match items that were never named.
    if (!World::Current() || value.empty()) return {};
    const auto found = World::Current()->stage.FindShown(property, value);
    return found.empty() ? Object() : Object(found.front());
}

std::string Object::Name() const { return Get("objectName").AsText(); }

void Object::SetName(std::string_view name) const { Set("objectName", name); }

void Object::SetActive(bool active) const {
    const auto item = GetNode();
    if (!item) return;
    const bool wasShown = item->IsShown();
    item->Set("visible", active);
    // `visible` may change while the item stays hidden under a hidden ancestor. The world is told
    // only when what is really shown has changed.
    if (World::Current() && item->IsShown() != wasShown) World::Current()->Refresh(item.get());
}

bool Object::IsActiveSelf() const { return *this && GetNode()->IsActiveSelf(); }

bool Object::IsActiveInHierarchy() const { return *this && GetNode()->IsShown(); }

void Object::Destroy(float seconds) const {
    // The item is only queued with its due time and stays usable until then. At frame 120 the time
    // is 2.0, so a delay of 0.5 makes it due at 2.5, frame 150.
    if (*this && World::Current()) World::Current()->destructions.push_back({*this, Frame::Time() + seconds});
}

void Object::KeepAcrossScenes() const {
    World* world = World::Current();
    // An object that is not below `sceneHolder` keeps its place, so one nested in a survivor is
    // not torn out of it.
    if (world && *this && GetNode()->IsWithin(*world->sceneHolder.GetNode())) SetParent(Object(world->stage.Root()));
}

Object Object::Parent() const { return *this ? Object(GetNode()->Parent()) : Object(); }

void Object::SetParent(const Object& parent) const {
    World* world = World::Current();
    if (!world) return;
    // A handle to a destroyed parent counts as no parent, so the item goes to `offstage`.
    const auto item = GetNode(), holder = (parent ? parent : world->offstage).GetNode();
    // `IsWithin` is true for the node itself too, so an item can go neither into itself nor below
    // itself, which would close the tree into a loop.
    if (!item || !holder || holder->IsWithin(*item)) return;
    item->SetParent(*holder);
    world->Refresh(item.get());
}

std::vector<Object> Object::Children() const {
    std::vector<Object> children;
    if (!*this) return children;
    for (const auto& child : GetNode()->Children()) children.emplace_back(child);
    return children;
}

Object Object::Child(std::string_view name) const { return *this ? Object(GetNode()->Find(name)) : Object(); }

// An object without a parent gets 0, as there are no siblings to search.
int Object::SiblingIndex() const {
    const auto siblings = Parent().Children();
    return static_cast<int>(std::ranges::find(siblings, *this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) const {
    const auto siblings = Parent().Children();
    // `std::clamp` below needs an upper bound of at least 0, so an empty list has to leave here.
    if (siblings.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // The item takes the place of the sibling now at `index`: before it when moving down the
    // list's numbers, after it when moving up. In A B C D, moving D to 1 puts it before B, giving
    // A D B C; moving A to 2 puts it after C, giving B C A D.
    if (siblings[index] != *this) GetNode()->StackBeside(*siblings[index].GetNode(), index < SiblingIndex());
}

// Relies on the clamp in `SetSiblingIndex` to bring this down to the last index.
void Object::SetAsLastSibling() const { SetSiblingIndex(std::numeric_limits<int>::max()); }

// The object's own components come first, so `First` prefers them to those of relatives. `Above`
// then goes up parent by parent, nearest first, until there is no parent. `Below` adds the rest in
// the order of the world's list, not by depth.
std::vector<Component*> Object::Components(Reach reach) const {
    std::vector<Component*> found;
    if (!*this || !World::Current()) return found;
    const auto& all = World::Current()->components;
    for (const auto& component : all) {
        if (component->self == *this) found.push_back(component.get());
    }
    if (reach == Reach::Above) std::ranges::copy(Parent().Components(reach), std::back_inserter(found));
    if (reach != Reach::Below) return found;
    const auto root = GetNode();
    for (const auto& component : all) {
        const auto item = component->self.GetNode();
        // The root's own components are already in the list, and `IsWithin` would let them in
        // twice.
        if (item && item != root && item->IsWithin(*root)) found.push_back(component.get());
    }
    return found;
}

std::vector<Component*> Object::ShownComponents() {
    std::vector<Component*> found;
    if (!World::Current()) return found;
    for (const auto& component : World::Current()->components) {
        if (component->self.IsActiveInHierarchy()) found.push_back(component.get());
    }
    return found;
}

Component* Object::Attach(Component* (*make)()) const {
    World* world = World::Current();
    // Without a world or a live item nothing is made, and the caller gets a null pointer.
    Component* component = world && *this ? world->Construct(make, {.item = GetNode()}) : nullptr;
    if (component) world->Refresh(*component);
    return component;
}

Vector2 Object::Size() const {
    // The parent goes first, since its layout may set this item's size; then the item's own
    // content is laid out.
    Parent().Settle();
    RebuildLayout();
    return {Get("width").AsFloat(), Get("height").AsFloat()};
}

void Object::Settle() const {
    if (*this) GetNode()->SettleWithAncestors();
}

void Object::SetSize(Vector2 size) const {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Object::SetWidth(float width) const { Set("width", width); }

void Object::SetHeight(float height) const { Set("height", height); }

void Object::SetPreferredWidth(float width) const {
    if (*this) GetNode()->SetPreferred(Axis::Horizontal, width);
}

void Object::SetPreferredHeight(float height) const {
    if (*this) GetNode()->SetPreferred(Axis::Vertical, height);
}

Vector2 Object::PreferredSize() const {
    if (!*this) return {};
    RebuildLayout();
    return {GetNode()->Preferred(Axis::Horizontal), GetNode()->Preferred(Axis::Vertical)};
}

void Object::RebuildLayout() const {
    if (*this) GetNode()->RebuildLayout();
}

Vector2 Object::Offset() const { return *this ? GetNode()->Offset() : Vector2(); }

void Object::SetOffset(Vector2 offset) const {
    // Offset and scale are set together, so each setter passes on the other's present value to
    // keep it.
    if (*this) GetNode()->SetTransform(offset, Scale());
}

Rect Object::Bounds() const {
    Settle();
    return *this ? GetNode()->Bounds() : Rect();
}

// Adds the gap between the point and the present centre. With offset (10, 0), centre (100, 50) and
// point (120, 50), the new offset is (30, 0).
void Object::MoveCenterTo(Vector2 point) const { SetOffset(Offset() + point - Bounds().Center()); }

bool Object::IsOnScreen() const { return *this && GetNode()->IsOnScreen(); }

// The neutral scale is 1, not the 0 of an empty `Vector2`.
Vector2 Object::Scale() const { return *this ? GetNode()->Scale() : Vector2{1, 1}; }

void Object::SetScale(Vector2 scale) const {
    if (*this) GetNode()->SetTransform(Offset(), scale);
}

// QML counts clockwise, so the sign is turned here and in `SetRotation`: 90 is stored as -90.
float Object::Rotation() const { return -Get("rotation").AsFloat(); }

void Object::SetRotation(float degrees) const { Set("rotation", -degrees); }

float Object::Alpha() const { return Get("opacity").AsFloat(); }

void Object::SetAlpha(float alpha) const { Set("opacity", alpha); }

bool Object::Has(const char* property) const { return *this && GetNode()->Has(property); }

// An empty `Value` comes back both for a dead handle and for a lacking property, but only the
// second is reported. Use `Has` to ask without a report.
Value Object::Get(const char* property) const {
    if (!*this) return {};
    auto value = GetNode()->Get(property);
    if (!value) ReportLacking(*this, "property", property);
    return std::move(value).value_or(Value());
}

void Object::Set(const char* property, const Value& value) const {
    if (*this && !GetNode()->Set(property, value)) ReportLacking(*this, "property", property);
}

Value Object::Call(const char* function, const std::vector<Value>& arguments) const {
    if (!*this) return {};
    auto result = GetNode()->Call(function, arguments);
    if (!result) ReportLacking(*this, "function", function);
    return std::move(result).value_or(Value());
}

void Object::On(const char* signal, Action listener) const {
    // The signal's arguments are dropped; `OnValues` passes them on.
    OnValues(signal, [listener = std::move(listener)](const std::vector<Value>&) { listener(); });
}

void Object::OnValues(const char* signal, Callback<const std::vector<Value>&> listener) const {
    if (*this && !GetNode()->Listen(signal, std::move(listener))) ReportLacking(*this, "signal", signal);
}

int Object::ListenerCount(const char* signal) const { return *this ? GetNode()->ListenerCount(signal) : 0; }

void Object::Off(const char* signal) const {
    if (*this) GetNode()->Forget(signal);
}

}  // namespace Nimbra::Platform
