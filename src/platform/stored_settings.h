#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files.h"

namespace Nimbra::Platform {

/// Small values that the game keeps on this device, in a file only its owner can read. A key holds one value of one
/// type; asking for another type gives the fallback. The empty key is valid. Until Open, values live in memory only.
class StoredSettings {
public:
    /// Replaces every value with those of the file. An empty path starts afresh, in memory.
    static void Open(const std::filesystem::path& file);

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the file if anything changed; false when that fails, and the values stay in memory for the next try.
    /// Also happens when the game closes. The first failure since Open is logged and told, the others are not.
    static bool Save();
    /// Saves, and tells whether what was set is as lasting as this device can make it: on the disk, or in memory when
    /// something other than a file stands where the settings are kept, so that no try can ever write them (they then
    /// last until the game closes, and the player has been told). False while the disk refuses the file, as a full
    /// disk does, and a later try may write it.
    static bool SaveAsFarAsCan();
    /// What the last Save that wrote the file met: None where it wrote, DiskFull where the disk was full.
    static Files::Error LastSaveError();
    /// Called at the first Save since Open that fails, on the thread that saves, to tell the player.
    static void SetFailureNotice(std::function<void()> tell);
};

}  // namespace Nimbra::Platform
