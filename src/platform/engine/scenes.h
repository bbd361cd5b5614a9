#pragma once

#include <string>
#include <vector>

#include "platform/action.h"
#include "platform/engine/object.h"

namespace Nimbra::Platform {

/// Scenes are the files ui/scenes/<name>.qml; ui/scenes/order.txt lists them in build order.
class Scenes {
public:
    /// Replaces the scene at the end of the frame. The last request of a frame wins; an unknown name is a defect.
    static void Load(std::string_view name);
    /// By position in the build order.
    static void Load(int index);
    static const std::string& ActiveName();
    /// -1 for a scene outside the build order.
    static int ActiveIndex();
    static Object ActiveRoot();
    /// Runs after every load, when the new components are awake and before they start.
    static void OnLoaded(Callback<const std::string&> listener);
};

}  // namespace Nimbra::Platform
