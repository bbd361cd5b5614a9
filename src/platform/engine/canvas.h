#pragma once

#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// A `Layer`: a full-size sheet that is drawn above its siblings of a lower order. Every `Scene` is one, and has one
/// more, of order 100, for its popups. What survives scene loads is drawn above the whole scene.
class Canvas : public Object {
public:
    using Object::Object;

    /// The shown ones.
    static std::vector<Canvas> All();
    /// The size of every canvas: 480 wide, and 800 high unless the window is taller.
    static Vector2 ScreenSize();

    int SortingOrder() const { return Get("order").AsInt(); }
    void SetSortingOrder(int order) const { Set("order", order); }
    std::string SortingLayer() const { return Get("sortingLayer").AsText(); }
    std::string Tag() const { return Get("tag").AsText(); }
    /// False for a layer that belongs to the scenery rather than to the screen.
    bool IsScreenSpace() const { return Get("screenSpace").AsBool(); }
};

}  // namespace Nimbra::Platform
