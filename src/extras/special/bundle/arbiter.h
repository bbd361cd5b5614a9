#pragma once

#include "extras/special/bundle/update_package.h"

namespace Nimbra::Special::Bundle {

/// Says which bundles of a special story a voice or a picture needs first.
class Arbiter {
public:
    static constexpr char VALENTINE_ID[] = "vd";

    /// Not valid for a free talk that belongs to no special story.
    static UpdatePackage GetVoiceUpdates(const std::string& voiceName);
    /// Not valid either for a picture that is on the device.
    static UpdatePackage GetCgUpdate(const std::string& cgName);
    static std::string BuildLocalCgBundlePath(const std::string& cgName);
    static std::vector<std::string> GetAprilFoolsCGBundles();
};

}  // namespace Nimbra::Special::Bundle
