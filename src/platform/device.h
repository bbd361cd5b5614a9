#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Nimbra::Platform {

/// Facts about the machine the game runs on.
class Device {
public:
    /// Creates the storage roots below `dataDir`, and the device's id at the first start.
    static void Open(const std::filesystem::path& dataDir);

    /// 32 hexadecimal digits that stay the same for one data folder.
    static std::string Id();
    /// What a log shows in place of the id, which signs a guest in: a hash of it with a salt that never leaves the
    /// data folder. The same device reads the same in every line.
    static std::string LoggedId();
    static std::string Model();
    /// "Desktop", "Laptop" or "Tablet", as the machine describes its case.
    static std::string Kind();
    /// The name of the running system's kernel, such as "Linux".
    static std::string PlatformName();
    static std::string OperatingSystem();

    /// The user's language as a tag such as "en-US", "ko-KR" or "zh-TW".
    static std::string Language();
    /// Overrides the environment's language.
    static void SetLanguage(const std::string& tag);
    /// A name such as "Europe/Madrid"; Clock has the offsets.
    static std::string TimeZone();

    /// The root for what must be kept.
    static std::filesystem::path PersistentDataPath();
    /// A second such root, private to the game.
    static std::filesystem::path InternalDataPath();
    /// The root for what can be fetched or made again.
    static std::filesystem::path TemporaryCachePath();
    /// Bytes free below the storage roots.
    static int64_t FreeSpace();

    /// Whether the services can be reached: always when they are local, otherwise when a network is up.
    static bool IsReachable();
    /// Makes IsReachable false whatever the network does.
    static void SetOffline(bool offline);
};

}  // namespace Nimbra::Platform
