/*
 * Gives the device's free space in megabytes, with the fraction cut off.
 */
#include "foundation/utility/hard_disk.h"

#include "platform/device.h"

namespace Nimbra::Utility {

int HardDisk::GetFreeDeviceVolumeSize() { return static_cast<int>(Platform::Device::FreeSpace() / (1024 * 1024)); }

}  // namespace Nimbra::Utility
