/*
 * Answers questions about storage and identity, mostly by passing on what the platform layer
 * reports.
 */
#include "web_service/native/device_helper.h"

#include <sys/utsname.h>

#include <filesystem>

#include "platform/device.h"
#include "platform/log.h"

namespace Nimbra {

using Platform::Device;

namespace {

// Logs the exact byte count, then drops the fraction: 1,572,864 bytes are 1.5 megabytes and give
// 1.
int Megabytes(const char* what, int64_t bytes) {
    Platform::Log::Info("{} : {}", what, bytes);
    return static_cast<int>(static_cast<float>(bytes) / 1024 / 1024);
}

}  // namespace

int DeviceHelper::GetAvailableStorageSizeMB() { return Megabytes("GetAvailableStorageSize", Device::FreeSpace()); }

int DeviceHelper::GetTotalFileStorageSizeMB() {
    // With an error code the call does not throw. A failed query leaves a huge capacity value, so
    // failure is reported as 0.
    std::error_code failure;
    const auto space = std::filesystem::space(Device::PersistentDataPath(), failure);
    return Megabytes("GetTotalFileStorageSize", failure ? 0 : static_cast<int64_t>(space.capacity));
}

std::string DeviceHelper::GetDeviceID() { return Device::Id(); }

std::string DeviceHelper::GetDeviceModel() { return Device::Model(); }

std::string DeviceHelper::GetDeviceName() {
    utsname system{};
    // The name is the host name from uname, or empty when that call fails.
    return uname(&system) == 0 ? system.nodename : "";
}

std::string DeviceHelper::GetOsVersion() { return Device::OperatingSystem(); }

}  // namespace Nimbra
