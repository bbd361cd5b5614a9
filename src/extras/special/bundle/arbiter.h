#pragma once

#include "extras/special/bundle/update_package.h"

namespace Nimbra::Special::Bundle {

class Arbiter {
public:
    /// Not valid for a free talk that belongs to no special story.
    static UpdatePackage GetVoiceUpdates(const std::string& voiceName);
};

}  // namespace Nimbra::Special::Bundle
