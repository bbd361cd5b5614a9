#pragma once

#include <string>

namespace Nimbra::Storage::Temporary {

/// A section of text messages that the running room will release.
struct TextMessage {
    std::string Npc;
    std::string Section;
    bool IsPresent = false;
};

}  // namespace Nimbra::Storage::Temporary
