#pragma once

#include <string>

namespace Nimbra {

/// The device's storage, in megabytes, and its identity.
class DeviceHelper {
public:
    static int GetAvailableStorageSizeMB();
    static int GetTotalFileStorageSizeMB();
    static std::string GetDeviceID();
    static std::string GetDeviceModel();
    static std::string GetDeviceName();
    static std::string GetOsVersion();
};

}  // namespace Nimbra
