#pragma once

#include <string>

#include "platform/engine/color.h"

namespace Nimbra::Control {

class NPCMeta {
public:
    NPCMeta() = delete;

    /// The theme colour of a character's route; all but transparent for any other route.
    static Platform::Color ResolveColorByRoute(const std::string& route);
};

}  // namespace Nimbra::Control
