#pragma once

#include <string>

#include "platform/stored_settings.h"

namespace Nimbra::Utility {

/// Changes a stored setting and writes the store at once. Reads go to Platform::StoredSettings.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    /// Records the active scene as the one to return to, unless it is a scene that the way back passes over.
    static void SetReferrerScene();
};

}  // namespace Nimbra::Utility
