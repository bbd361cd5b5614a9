/*
 * Checks a requested scene against the disk and notes its name in the current World, which also
 * keeps the active name, the root and the load listeners. Without a current World, requests and
 * listeners are dropped and the getters give empty answers.
 */
#include "platform/engine/scenes.h"

#include "platform/engine/world.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace Nimbra::Platform {

namespace {

const std::vector<std::string>& BuildOrder() {
    // Read once, at first use. A missing file gives an empty list, so every index is then refused.
    static const auto names =
        Text::Split(Files::Read(Paths::Share() / "ui/scenes/order.txt").value_or(""), '\n', Text::Empties::Remove);
    return names;
}

}  // namespace

void Scenes::Load(std::string_view name) {
    if (!Files::IsPlainPathPart(name) || !Files::Exists(Paths::Share() / fmt::format("ui/scenes/{}.qml", name))) {
        Log::Defect("There is no scene \"{}\"", name);
    } else if (World* world = World::Current()) {
        // Overwrites an earlier request; a refused name leaves that one standing.
        world->nextScene = name;
    }
}

void Scenes::Load(int index) {
    if (index >= 0 && index < std::ssize(BuildOrder())) {
        // Goes by name, so a listed scene without a file is still reported.
        Load(BuildOrder()[index]);
    } else {
        Log::Error("There is no scene number {}", index);
    }
}

const std::string& Scenes::ActiveName() {
    static const std::string none;
    return World::Current() ? World::Current()->sceneName : none;
}

int Scenes::ActiveIndex() {
    const auto found = std::ranges::find(BuildOrder(), ActiveName());
    return found == BuildOrder().end() ? -1 : static_cast<int>(found - BuildOrder().begin());
}

Object Scenes::ActiveRoot() { return World::Current() ? World::Current()->scene : Object(); }

void Scenes::OnLoaded(Callback<const std::string&> listener) {
    if (World* world = World::Current()) world->sceneListeners.push_back(std::move(listener));
}

}  // namespace Nimbra::Platform
