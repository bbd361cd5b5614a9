/*
 * Reads the canvases from the stage of the current world: the list comes from its shown nodes and
 * is empty without a world, and the screen size is that of the stage's root.
 */
#include "platform/engine/canvas.h"

#include "platform/engine/world.h"

namespace Nimbra::Platform {

std::vector<Canvas> Canvas::All() {
    std::vector<Canvas> canvases;
    if (World* world = World::Current()) {
        for (const auto& node : world->stage.FindShown("sortingLayer", {})) canvases.emplace_back(node);
    }
    return canvases;
}

Vector2 Canvas::ScreenSize() {
    const Object root = World::Current() ? Object(World::Current()->stage.Root()) : Object();
    return {root.Get("width").AsFloat(), root.Get("height").AsFloat()};
}

}  // namespace Nimbra::Platform
