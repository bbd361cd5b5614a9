#pragma once

#include "extras/special/bundle/update_package.h"

namespace Nimbra::Special::Bundle {

class Arbiter {
public:
    /// Valid only for a special story's picture that is not on the device.
    static UpdatePackage GetCgUpdate(const std::string& cgName);
    /// Not valid for a free talk that belongs to no special story.
    static UpdatePackage GetVoiceUpdates(const std::string& voiceName);
};

}  // namespace Nimbra::Special::Bundle
